/*
 * Drives the app from start-up through each level scene. RunStartUp prepares the services, waits
 * for the ads and loads the selected scene; each loaded level scene then goes through SetUpScene,
 * which ends by opening the lobby. StartGame closes the lobby state again, and a change of mode
 * loads another scene and repeats the cycle. LastSaveTime links saving with offline income: it is
 * stamped on each save and moved on whenever income is settled. Ad requests go to the offline ads
 * first, and the ad events mute and restore the sound.
 */
#include "match/instance/GameInstance.h"

#include "engine/core/Clock.h"
#include "engine/prefs/Prefs.h"
#include "foundation/audio/Audio.h"
#include "foundation/locale/Locale.h"
#include "foundation/persistence/Persistence.h"
#include "match/config/Configs.h"
#include "match/instance/GameModeSelector.h"
#include "match/modes/GameMode.h"
#include "match/profile/User.h"
#include "platform/haptics/IHaptics.h"
#include "services/ads/AdsManager.h"
#include "services/ads/IntersCounter.h"
#include "services/notifications/GameNotificationsManager.h"
#include "services/offline/PlayGapHelper.h"
#include "services/rateus/RateUsCTR_VORKA.h"
#include "ui/framework/UILoaderBetween.h"
#include "ui/screens/lobby/UILobby.h"

#include <algorithm>

namespace Gorvane {

using namespace Engine;
using Brenvik::AdCallback;
using Brenvik::AdsManager;
using Brenvik::EAdType;
using Larkspur::Persistence;

namespace {

constexpr const char* NotificationChannel = "gorvanewicket";
constexpr double GoldPerHourPerIncomeLevel = 50;
constexpr double SecondsPerHour = 3600;

// A missing preference reads as ARCADE. The range check relies on DESTROY being the lowest mode
// and ARENA the highest with no gaps, so a mode added outside that range would be rejected here
// until the bounds change.
EGameMode ReadSelectedMode() {
    constexpr int Default = static_cast<int>(EGameMode::ARCADE);
    const int Stored = Prefs::GetInt(GameInstance::SelectedGameModeKey, Default);
    if (Stored < static_cast<int>(EGameMode::DESTROY) || Stored > static_cast<int>(EGameMode::ARENA)) {
        Log::Warning("Unknown game mode in the preferences: " + std::to_string(Stored));
        return EGameMode::ARCADE;
    }
    return static_cast<EGameMode>(Stored);
}

// Reads the mode when it runs, so SelectedGameMode has to be set before this is called or handed
// to the loader.
void LoadSelectedScene() {
    SceneManager::LoadScene(Configs::GetScene(GameInstance::SelectedGameMode));
}

// The offline ads do not know who asked, so the callback itself checks that its asker is still there.
AdCallback GuardCallback(const Object* Instigator, const AdCallback& Callback) {
    // The token is captured instead of the object, so the callback never touches an instigator
    // that has been destroyed.
    const CancellationToken Asker = Instigator ? Instigator->GetDestroyToken() : CancellationToken();
    return [Asker, Callback](bool bSuccess) {
        if (Callback && !Asker.IsCancelled()) {
            Callback(bSuccess);
        }
    };
}

void Mute(bool bMute) {
    Larkspur::Audio::ToggleSFXMute(bMute);
    Larkspur::Audio::ToggleMusicMute(bMute);
}

void MuteForAd(EAdType Type, bool bMute) {
    if (Type != EAdType::BANNER) {
        Mute(bMute);
    }
}

template <class T>
void SaveBest(T& Best, T Score) {
    // Saves even when the record stands: a score of 40 against a best of 55 keeps 55 but still
    // writes the profile and the time. Both arguments must have the same type, or T cannot be
    // deduced.
    Best = std::max(Best, Score);
    GameInstance::Save();
}

}  // namespace

void GameInstance::Start() {
    StartRoutine(RunStartUp());
}

Routine GameInstance::RunStartUp() {
    // Subscribed before Init, so that an initialisation that finishes at once is still heard.
    Locale->OnInitDone.Add(this, &GameInstance::Locale_OnOnInitDone);
    Locale->Init();
    Log::SetEnabled(true);
    SelectedGameMode = ReadSelectedMode();
    m_PossibleOfflineSeconds = Configs::GetValues().PossibleOfflineSeconds;
    User->BeginPlay();
    Audio->Init();
    Platform::IHaptics::Get().SetEnabled(Persistence::GetVibration() == 1);

    co_await WaitUntil(&AdsManager::Ready);

    // Subscribed before the first load, or that scene would never be set up.
    SceneManager::SceneLoaded().Add(this, &GameInstance::OnSceneLoaded);
    LoadSelectedScene();

    AdsManager& Ads = AdsManager::Instance();
    Ads.e_onAdDisplayError.Add(this, &GameInstance::OnAdError);
    Ads.e_onAdShown.Add(this, &GameInstance::OnAdShown);
    Ads.e_onAdStarted.Add(this, &GameInstance::OnAdStarted);
}

void GameInstance::Locale_OnOnInitDone(bool /*bSuccess*/) {
    // Handles one event only; a later one would initialise the notifications again. They are set
    // up whether or not the locale succeeded.
    Locale->OnInitDone.Remove(this);
    Notifications->Initialize(NotificationChannel);
}

void GameInstance::OnSceneLoaded(const std::string& Scene, ELoadSceneMode /*Mode*/) {
    if (Scene != LoadingSceneName) {
        StartTask(SetUpScene());
    }
}

Task<> GameInstance::SetUpScene() {
    if (!UILobby) {
        // Comes before the income is settled, because the income panel is shown on the lobby found
        // here.
        FindSceneScreens();
        if (LastSaveTime.IsUnset()) {
            // Only the first level scene reads the stored stamp; from then on LastSaveTime is kept
            // up to date in memory.
            LastSaveTime = Persistence::GetTimeFromPersistByKey(IncomeTimeKey, true);
            CalculateOfflineProfit();
        }
    }
    if (GameModeSelector) {
        co_await GameModeSelector->Load();
    }
    // Without a controller the lobby still has to come into view: another mode can be chosen there.
    if (!GameMode::Exist()) {
        HideLoaderAtStart();
    }
    if (UILobby) {
        co_await UILobby->Init();
    }
    OfferRateUs();
    InitIntersCounter();
    m_IsInitialized = true;
    // Set last, so StartGame refuses to run until the selector and the lobby have finished
    // loading.
    bLobbyState = true;
}

void GameInstance::FindSceneScreens() {
    UILobby = Object::FindFirstOfType<Gorvane::UILobby>();
    Loader = Object::FindFirstOfType<Larkspur::UILoaderBetween>(EInactive::Include);
}

void GameInstance::OfferRateUs() {
    if (RateUsController && UILobby) {
        // Set again for each scene, since the former lobby goes away with its scene.
        RateUsController->RateUsPanelParent = &UILobby->GetTransform();
        RateUsController->ShowRateUs(User->Data.OpenedSkinIdx, true, User->Data.OpenedSkinPercent);
    }
}

void GameInstance::InitIntersCounter() {
    // A counter already held is not initialised again by later scenes; while there is none, each
    // set-up tries anew.
    if (m_intersCounter) {
        return;
    }
    m_intersCounter = GetInterCounter();
    if (m_intersCounter) {
        m_intersCounter->Init(AdsManager::GetCooldownBetweenInters());
    }
}

bool GameInstance::StartGame(bool bUsedStartBiggerAds) {
    if (!bLobbyState || !GameMode::Exist()) {
        return false;
    }
    // A copy, so the power gained from the ad below lasts for this match and does not reach the
    // saved profile.
    ActiveUnitData = User->Data.UnitData;
    if (bUsedStartBiggerAds) {
        ActiveUnitData.PowerLvl = Configs::GetPowerForAds(ActiveUnitData.PowerLvl);
    }
    // Lowered before the match begins, so a second call returns false.
    bLobbyState = false;
    GameMode::I().StartGame();
    if (IntersCounter* Counter = GetInterCounter()) {
        Counter->RestartCounting();
    }
    return true;
}

void GameInstance::LoadAnotherGameMode() {
    bLobbyState = false;
    // The loader fades on game time: a halftime or time-out of the match being left would freeze it for good.
    GameMode::bRunning = false;
    AdsManager::ToggleBanner(false);
    if (Loader) {
        Loader->Show(LoadSelectedScene, false);
    } else {
        LoadSelectedScene();
    }
}

void GameInstance::ChangeGameMode(int NewGm) {
    const auto NewMode = static_cast<EGameMode>(NewGm);
    if (NewMode == SelectedGameMode) {
        return;
    }
    // Set before the load, because LoadSelectedScene reads it to pick the scene.
    SelectedGameMode = NewMode;
    Prefs::SetInt(SelectedGameModeKey, NewGm);
    LoadAnotherGameMode();
}

void GameInstance::HideLoaderAtStart() {
    if (Loader && Loader->IsActiveAndEnabled()) {
        Loader->Hide(nullptr, false);
    }
    AdsManager::ToggleBanner(true);
}

void GameInstance::ShowInfoPanel(const std::string& SID) {
    if (Exist() && I().UILobby) {
        I().UILobby->ShowInfoPanel(SID);
    }
}

void GameInstance::Save() {
    if (!Exist() || !I().User) {
        return;
    }
    // Lives until the function returns, so it spans both writes. The profile and the stamp belong
    // together: paid gold stored beside an old stamp would let the same absence be paid again at
    // the next start.
    const Prefs::Batch Together;
    I().User->Save();
    I().SaveTime();
}

void GameInstance::SaveTime() {
    LastSaveTime = Clock::UtcNow();
    Persistence::SaveTimeToPersist(IncomeTimeKey, LastSaveTime, true);
}

void GameInstance::OnApplicationFocus(bool bFocused) {
    // Until the first level has read the stored stamp, a new one would cost the player the income of the absence.
    const bool bStampUnread = !m_IsInitialized && LastSaveTime.IsUnset();
    if (bFocused) {
        // Does nothing while the stamp is still unset, so gaining focus during start-up pays
        // nothing.
        CalculateOfflineProfit();
    } else if (!bStampUnread) {
        Save();
    }
}

void GameInstance::CalculateOfflineProfit() {
    if (!User || !User->IsLoaded() || LastSaveTime.IsUnset()) {
        return;
    }
    const double GoldPerHour = User->Data.UnitData.IncomeLvl * GoldPerHourPerIncomeLevel;
    // At income level 3 the rate is 150 gold an hour, so 7200 counted seconds give 7200 * 150 /
    // 3600 = 300. The fraction is dropped: 60 seconds at level 1 come to 0.83 and pay nothing.
    const int Gold = TruncateToInt(GetOfflineSeconds() * GoldPerHour / SecondsPerHour);
    if (Gold > 0) {
        User->Inv->AddGold(Gold);
        if (UILobby) {
            UILobby->ShowIncomePanel(Gold);
        }
    }
    // Moves on even when nothing was paid, so no span is counted twice, and short absences do not
    // add up.
    LastSaveTime = Clock::UtcNow();
}

int GameInstance::GetOfflineSeconds() const {
    const double Seconds = Clock::UtcNow().SecondsSince(LastSaveTime);
    // x is the shortest absence that pays and y the longest that counts. With limits of 60 and
    // 7200, 59 seconds give 0, 90 give 90 and 10000 give 7200. A clock set back gives a negative
    // span, which also falls below such a minimum.
    if (Seconds < m_PossibleOfflineSeconds.x) {
        return 0;
    }
    return std::min(RoundToInt(Seconds), m_PossibleOfflineSeconds.y);
}

void GameInstance::ChangeMyHeroVisual(const std::string& NewHeroUID, bool bChangeLobbyVisual) {
    std::string& Chosen = User->Data.UnitData.HeroUID;
    if (NewHeroUID.empty() || NewHeroUID == Chosen) {
        return;
    }
    // Chosen refers into the profile, so this changes what Save writes. A running match keeps its
    // hero, since ActiveUnitData was copied at its start.
    Chosen = NewHeroUID;
    if (bChangeLobbyVisual && GameMode::Exist()) {
        GameMode::I().ChangeLobbyVisual(NewHeroUID);
    }
    Save();
}

std::optional<std::string> GameInstance::GetNextHeroUID() const {
    const FHero* Next = User->FindNextHero();
    return Next ? std::optional(Next->UID) : std::nullopt;
}

void GameInstance::AddOpenedSkinPercent(float Percent) {
    if (Exist()) {
        I().User->Data.OpenedSkinPercent += Percent;
        Save();
    }
}

std::string GameInstance::GetBestScore() const {
    switch (*SelectedGameMode) {
        case EGameMode::ARCADE:
            return std::to_string(User->Data.BestScore_Arcade);
        case EGameMode::ARENA:
            return std::to_string(User->Data.BestScore_Arena);
        default:
            // The stored value is already a percentage: a fraction of 0.426 is saved as 42.6 and
            // shown as 43%.
            return std::to_string(RoundToInt(User->Data.BestScore_Destroy)) + "%";
    }
}

void GameInstance::SaveBestScore_Arcade(int HeroPower) {
    SaveBest(User->Data.BestScore_Arcade, HeroPower);
}

void GameInstance::SaveBestScore_Arena(int HeroPower) {
    SaveBest(User->Data.BestScore_Arena, HeroPower);
}

void GameInstance::SaveBestScore_Destroy(double Percent) {
    SaveBest(User->Data.BestScore_Destroy, static_cast<float>(Percent) * 100);
}

bool GameInstance::ShowRewardedWithSubstitution(Object* Instigator, const AdCallback& Callback,
                                                const std::string& Placement) {
    // The ad manager is asked only when the offline ads decline. It receives the instigator
    // itself, so its callback is passed unwrapped.
    if (PlayGapHelper::I().ShowReward(GuardCallback(Instigator, Callback)) ||
        AdsManager::ShowRewardedWithSubstitution(Instigator, Callback, Placement)) {
        return true;
    }
    ShowInfoPanel("SID_NO_ADS_AVAILABLE");
    return false;
}

bool GameInstance::ShowInterWithSubstitution(Object* Instigator, const AdCallback& Callback,
                                             const std::string& Placement) {
    // Unlike a rewarded request, a refusal here shows the player no message.
    return PlayGapHelper::I().ShowInter(GuardCallback(Instigator, Callback)) ||
           AdsManager::ShowInterWithSubstitution(Instigator, Callback, Placement);
}

IntersCounter* GameInstance::GetInterCounter() {
    return AdsManager::Exist() ? AdsManager::Instance().GetComponent<IntersCounter>() : nullptr;
}

void GameInstance::ShowInterSoonPanel(float Seconds) {
    if (m_IsInitialized && bLobbyState && UILobby) {
        UILobby->ShowInterSoonPanel(Seconds);
    }
}

void GameInstance::AddAfterInterReward() {
    // An interstitial that ends outside the lobby earns nothing.
    if (!Exist() || !bLobbyState) {
        return;
    }
    const int Amount = Configs::GetLobbyInterstitialReward();
    I().User->Inv->AddGold(Amount);
    if (I().UILobby) {
        I().UILobby->ShowInterIncomePopUp(Amount);
    }
}

void GameInstance::OnAdStarted(const Brenvik::AdInfo& Info) {
    MuteForAd(Info.AdType, true);
}

void GameInstance::OnAdShown(const Brenvik::AdInfo& Info) {
    // Despite its name, this event ends the mute that OnAdStarted began.
    MuteForAd(Info.AdType, false);
}

void GameInstance::OnAdError(const Platform::FAdError& /*Error*/, EAdType Type, const std::string& /*Placement*/) {
    // An ad that fails after starting would otherwise leave the game silent.
    MuteForAd(Type, false);
}

void GameInstance::OnAdStartedPG() {
    Mute(true);
}

void GameInstance::OnAdResultPG(bool /*bSuccess*/) {
    // Restores the sound whatever the result, since a failed ad was muted as well.
    Mute(false);
}

}  // namespace Gorvane
