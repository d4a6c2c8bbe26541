#pragma once

#include "engine/core/Behaviour.h"

#include <functional>
#include <string>

namespace Larkspur {

class Panel;
class UIRateUs;

// Asks the player to rate the game: never again after a yes, and again after a delay after a no.
class RateUsController : public Engine::Behaviour {
public:
    static constexpr const char* RateUsResultSaveKey = "RateUsResult";
    static constexpr const char* RateUsLastShow = "RateUsLastShow";

    // The values of GetRateUsResult.
    static constexpr int NeverAnswered = 0;
    static constexpr int AnsweredYes = 1;
    static constexpr int AnsweredNo = -1;

    float RateUsDelaySec = 3 * 24 * 3600;
    Engine::Ref<Engine::Transform> RateUsPanelParent;
    // The address of the popup's template.
    std::string UIInfoPanelRef;
    Engine::Ref<UIRateUs> UIRateUsInstance;

    // Shows the popup when the condition holds for these values and the player's last answer allows it.
    void ShowRateUs(int IntParam, bool BoolParam, float FloatParam);
    int GetRateUsResult() const;
    bool IsRateUsDelayElapsed() const;
    void ReRateUsRoutine();
    void PlatformNativeRateUs();
    Engine::Routine AskUserForReview();
    // Makes the template under RateUsPanelParent and, when that succeeds, passes on its panel.
    void Spawn(const std::string& Address, std::function<void(Panel*)> OnSpawned);

    virtual void OnYesClick();
    virtual void OnNoClick();
    virtual void OnCloseClick();
    virtual bool ShowRateUsCondition(int IntParam, bool BoolParam, float FloatParam) const;
    virtual void ShowRateUsPanel();

private:
    Engine::Task<> SpawnTask(std::string Address, std::function<void(Panel*)> OnSpawned);
    void Postpone();
    void ClosePopup();
};

}  // namespace Larkspur
