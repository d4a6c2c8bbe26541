#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace Engine {
class ScrollRect;
}

namespace Gorvane {

// The lobby's carousel: one card per hero, scrolled to the last one unlocked.
class UIHeroesChooser final : public Engine::Component {
public:
    // Its root carries a UIHeroView.
    Engine::Template HeroViewPrefab;
    // Holds the cards, in hero order, and nothing else.
    Engine::Ref<Engine::Transform> Parent;
    Engine::Ref<Engine::ScrollRect> ScrollRect;

    void BeginPlay();

private:
    void OnViewUnlocked(int IdxUnlocked);
    void ScrollToCard(int Index, float Duration);
};

}  // namespace Gorvane
