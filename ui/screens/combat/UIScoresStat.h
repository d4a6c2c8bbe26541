#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Text;
}

namespace Gorvane {

class Hero;

// One row of the live scoreboard.
class UIScoresStat final : public Engine::Component {
public:
    // The places that have a row of their own; below them the player gets the extra row.
    static constexpr int TopPlaces = 3;
    // The extra row's local x, in view and out of it.
    static constexpr float ShownX = -30;
    static constexpr float HiddenX = -416;

    Engine::Ref<Engine::Text> ScoreText;
    Engine::Ref<Engine::Text> NameText;
    Engine::Ref<Engine::Text> OrderText;
    // Marks the player's row.
    Engine::Ref<Engine::Object> PlayersFrame;

    void Init(Hero& Shown);
    // For the extra row: slides in with a place below the top ones, and out otherwise. PlaceIndex counts from 0.
    void Show(int PlaceIndex);

private:
    void UpdateScore();

    Engine::Ref<Hero> Owner;
    bool bShown = false;
};

}  // namespace Gorvane
