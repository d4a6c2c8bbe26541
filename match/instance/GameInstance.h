#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/SceneManager.h"
#include "foundation/core/AManager.h"
#include "match/config/FConfigValues.h"
#include "match/modes/EGameMode.h"
#include "match/profile/FUnitData.h"
#include "services/ads/AdInfo.h"

#include <optional>
#include <string>

namespace Larkspur {
class Audio;
class Locale;
class UILoaderBetween;
}  // namespace Larkspur

namespace Notifications {
class GameNotificationsManager;
}

namespace Platform {
struct FAdError;
}

namespace Gorvane {

class GameModeSelector;
class IntersCounter;
class PlayGapHelper;
class RateUsCTR_VORKA;
class UILobby;
class User;

// The app-wide object: it starts the game up, switches and sets up level scenes, saves, pays offline income and
// dispatches ad requests.
class GameInstance final : public Larkspur::AManager<GameInstance> {
public:
    static constexpr const char* LoadingSceneName = "Loading";
    static constexpr const char* SelectedGameModeKey = "SelectedGameModeKey";
    static constexpr const char* IncomeTimeKey = "IncomeTime";

    static inline Engine::RunStatic<EGameMode> SelectedGameMode{EGameMode::ARCADE};
    // True while the player is in the lobby of a loaded level scene.
    static inline Engine::RunStatic<bool> bLobbyState{false};

    Engine::Ref<Gorvane::GameModeSelector> GameModeSelector;
    // The loader and the lobby belong to the level scene and are found again after each load.
    Engine::Ref<Larkspur::UILoaderBetween> Loader;
    Engine::Ref<Gorvane::UILobby> UILobby;
    Engine::Ref<Larkspur::Audio> Audio;
    Engine::Ref<::Notifications::GameNotificationsManager> Notifications;
    Engine::Ref<RateUsCTR_VORKA> RateUsController;
    Engine::Ref<PlayGapHelper> pgHelper;
    Engine::Ref<Gorvane::User> User;
    Engine::Ref<Larkspur::Locale> Locale;
    // UTC: the last save, loss of focus or settlement of offline income.
    Engine::DateTime LastSaveTime;
    // What the player's hero of the current match starts from.
    FUnitData ActiveUnitData;

    // Saves the profile and stamps the time. Like the other static operations, it does nothing without an instance.
    static void Save();
    void SaveTime();

    // False, and nothing starts, outside the lobby or without a match controller.
    bool StartGame(bool bUsedStartBiggerAds);
    // Leaves for a fresh level scene of the selected mode.
    void LoadAnotherGameMode();
    void ChangeGameMode(int NewGm);
    void HideLoaderAtStart();
    static void ShowInfoPanel(const std::string& SID);

    void ChangeMyHeroVisual(const std::string& NewHeroUID, bool bChangeLobbyVisual);
    // The next hero to unlock; none when all are unlocked.
    std::optional<std::string> GetNextHeroUID() const;
    static void AddOpenedSkinPercent(float Percent);
    const FUnitData& GetHeroData() const { return ActiveUnitData; }

    // The best score of the selected mode, as text.
    std::string GetBestScore() const;
    void SaveBestScore_Arcade(int HeroPower);
    void SaveBestScore_Arena(int HeroPower);
    // Percent is a fraction, from 0 to 1.
    void SaveBestScore_Destroy(double Percent);

    // Both try the offline ads, then the ad manager. False means that no ad shows.
    // The callback is dropped when the instigator is destroyed before the ad ends. While another ad is open, it is
    // called with false before the request returns.
    static bool ShowRewardedWithSubstitution(Engine::Object* Instigator, const Brenvik::AdCallback& Callback,
                                             const std::string& Placement);
    static bool ShowInterWithSubstitution(Engine::Object* Instigator, const Brenvik::AdCallback& Callback,
                                          const std::string& Placement);
    // The pacing counter on the ad manager's object; null when there is none.
    static IntersCounter* GetInterCounter();
    void ShowInterSoonPanel(float Seconds);
    static void AddAfterInterReward();

    // Sound is muted while a full-screen ad plays.
    void OnAdStarted(const Brenvik::AdInfo& Info);
    void OnAdShown(const Brenvik::AdInfo& Info);
    void OnAdError(const Platform::FAdError& Error, Brenvik::EAdType Type, const std::string& Placement);
    void OnAdStartedPG();
    void OnAdResultPG(bool bSuccess);

protected:
    bool DontDOnLoad() const override { return true; }
    void Start() override;
    void OnApplicationFocus(bool bFocused) override;

private:
    Engine::Routine RunStartUp();
    void Locale_OnOnInitDone(bool bSuccess);
    void OnSceneLoaded(const std::string& Scene, Engine::ELoadSceneMode Mode);
    Engine::Task<> SetUpScene();
    void FindSceneScreens();
    void OfferRateUs();
    void InitIntersCounter();

    void CalculateOfflineProfit();
    int GetOfflineSeconds() const;

    // Kept from start-up: income is also settled while a scene's configuration is still loading.
    FIntRange m_PossibleOfflineSeconds;
    Engine::Ref<IntersCounter> m_intersCounter;
    // A level scene has been set up.
    bool m_IsInitialized = false;
};

}  // namespace Gorvane
