#pragma once

#include "engine/core/Behaviour.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Gorvane {

struct FUser;

// A hero's card in the carousel: available to choose, being unlocked (with an ad that helps), or locked.
class UIHeroView final : public Engine::Behaviour {
public:
    using FUnlockedCallback = std::function<void(int Index)>;

    Engine::Ref<Engine::Button> MainButton;
    Engine::Ref<Engine::Image> MainImage;
    // Lies over the icon until the hero is unlocked, filled to the share still missing.
    Engine::Ref<Engine::Image> ClosedImage;
    Engine::Ref<Engine::Text> SkinPercentText;
    Engine::Ref<Engine::Button> AdButton;

    void Init(std::string uid, const FUser& UserData, int Index, FUnlockedCallback OnViewUnlockedCallback);
    // Percent is a fraction, from 0 to 1.
    void SetOpeningNow(float Percent);

protected:
    void Awake() override;

private:
    void SetAvailable();
    void SetLocked();
    void LoadSpriteAsync(const std::string& Address);
    void OnButtonClick();
    void OnAdButtonClick();
    void OnFinishAds(bool bSuccess);

    FUnlockedCallback OnViewUnlocked;
    std::string UID;
    // The hero's place in the hero list.
    int Idx = 0;
};

}  // namespace Gorvane
