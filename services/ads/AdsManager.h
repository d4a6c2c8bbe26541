#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "platform/ads/AdReports.h"
#include "services/ads/AdInfo.h"
#include "services/ads/ICDData.h"

#include <memory>
#include <optional>
#include <string>

namespace Brenvik {

class LevelPlayComp;
class TermsAndPrivacyPolicyFlow;
struct BrenvikCustomSettings;

// The game's one way to the ad-mediation service. It lives for the whole run, on one object with the mediation
// wrapper and the consent step, and becomes ready once consent is settled.
class AdsManager final : public Engine::Behaviour {
public:
    using EAdType = Brenvik::EAdType;
    enum class EResultCode { OK = 0, NOT_LOADED = 1, ON_COOLDOWN = 3, ERROR = 4 };

    static constexpr const char* SETTINGS_FILE_NAME = "BrenvikCustomSettings";

    bool m_initializeOnStart = true;
    bool m_debugLogsOn = false;
    bool m_canShowBanner = true;
    // The active cooldown record. A stored record or the install campaign replaces the scene's.
    ICDData m_icd;

    Engine::Event<> e_onAdsManagerInitialized;
    Engine::Event<EAdType> e_onNewAdLoaded;
    // The last argument is the placement.
    Engine::Event<const Platform::FAdError&, EAdType, const std::string&> e_onAdDisplayError;
    // A full-screen ad has ended, or a banner is on screen.
    Engine::Event<const AdInfo&> e_onAdShown;
    Engine::Event<const AdInfo&> e_onAdAvailable;
    Engine::Event<const AdInfo&> e_onAdStarted;

    // Without a manager: logs an error and makes one, which never becomes ready.
    static AdsManager& Instance();
    static bool Exist() { return m_instance != nullptr; }
    static bool Ready() { return m_instance && m_instance->m_ready; }
    static const char* Version() { return version; }
    static void Destroy(bool bImmediate);
    // A missing or malformed asset is logged and gives empty settings.
    static std::shared_ptr<const BrenvikCustomSettings> LoadBrenvikCustomSettings();

    // After OK the callback runs once, when the ad ends, unless the instigator is gone by then. A request made
    // while another ad is showing gives ERROR and calls back false at once.
    static EResultCode ShowRewarded(Engine::Object* Instigator, AdCallback Callback, const std::string& Placement);
    static EResultCode ShowInter(Engine::Object* Instigator, AdCallback Callback, const std::string& Placement);
    static EResultCode ShowInter(const std::string& Placement);
    // Ignores the cooldown rules.
    static EResultCode ShowInterForced(Engine::Object* Instigator, AdCallback Callback, const std::string& Placement);

    // These show the other kind of ad when the one asked for is not loaded. True when an ad is being shown.
    static bool ShowRewardedWithSubstitution(Engine::Object* Instigator, const AdCallback& Callback,
                                             const std::string& Placement);
    static bool ShowInterWithSubstitution(Engine::Object* Instigator, const AdCallback& Callback,
                                          const std::string& Placement);

    static void ToggleBanner(bool bShow);
    static bool CanShowBanner() { return m_instance && m_instance->m_canShowBanner; }
    static bool HasLoadedAd(EAdType Type);

    static int GetCooldownBetweenInters() { return m_instance ? m_instance->m_icd.cooldownBetween : 0; }
    static float CooldownLeft();
    static void RestartInterstitialCooldown();

    // Opens the consent service's privacy options, and passes a changed answer on to the mediation service.
    static void ShowCMPFlow();
    // Whether the player must be offered those options.
    static bool IsGDPR();

    // Cooldowns of 0 or below keep their active values: the match's halftime moment, for one, needs a real gap.
    void UpdateICDData(const std::optional<ICDData>& Data);
    void SetTutorialComplete(bool bComplete) { m_icd.tutorialCompleted = bComplete; }
    void ValidateICDData();
    void RestartInterCooldown();
    bool IsCooldownElapsed() const { return m_icd.IsCooldownBetweenElapsed(m_lastInterShown); }
    void SetCallback(AdCallback Callback, Engine::Object* Instigator);
    void StartTermsAndPrivacyPolicyFlow();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool bFocused) override;

private:
    static constexpr const char* version = "1.3.1";

    static bool RequireInstance();

    void OnConsentResult(bool bHasConsent);
    void Initialize();

    bool IsLoaded(EAdType Type) const;
    bool IsShowing() const;
    // A late report about one kind of ad must not end an ad of the other kind.
    bool IsCurrentAd(EAdType Type) const { return m_currentAdInfo && m_currentAdInfo->AdType == Type; }
    EResultCode TryShow(EAdType Type, Engine::Object* Instigator, AdCallback Callback, const std::string& Placement);
    void AnswerAsker(bool bSuccess);
    void EndCurrentAd();
    Engine::Routine CheckConnection();

    void OnRewardedFinished(bool bFinished);
    void OnInterDismissed();
    void OnDisplayError(const Platform::FAdError& Error, EAdType Type);
    void OnBannerLoaded(const Platform::FAdDetails& Details);

    static inline Engine::Ref<AdsManager> m_instance;

    bool m_hasInternet = true;
    bool m_ready = false;
    Engine::Ref<TermsAndPrivacyPolicyFlow> m_termsFlow;
    std::shared_ptr<const BrenvikCustomSettings> m_brenvikSettings;
    Engine::Ref<LevelPlayComp> m_levelPlayComp;
    // Set while a full-screen ad is showing.
    std::optional<AdInfo> m_currentAdInfo;
    bool m_bShowFailed = false;
    // The game time at which the last full-screen ad ended.
    float m_lastInterShown = 0;
    Engine::Ref<Engine::Object> m_adsInstigatorObj;
    AdCallback m_callbackPending;
};

}  // namespace Brenvik
