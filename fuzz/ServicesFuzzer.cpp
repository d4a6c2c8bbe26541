// What outside services send, and what is stored of it. Besides the usual parts a scenario has "ConversionData",
// a token's "Payload", and the "Status" and "Answer" that the backend replies with.

#include "content/services/ServiceObjects.h"
#include "engine/assets/AssetFiles.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "foundation/persistence/Base64.h"
#include "fuzz/support/ScenarioFuzzer.h"
#include "platform/attribution/SimulatedAttribution.h"
#include "platform/connectivity/SimulatedConnectivity.h"
#include "services/ads/AdsManager.h"
#include "services/backend/ServerConnection.h"
#include "services/consent/TermsAndPrivacyPolicyFlow.h"
#include "tests/support/LoopbackServer.h"

using namespace Engine;
using Brenvik::AdsManager;
using Fuzz::FuzzRun;
using Larkspur::ServerConnection;

namespace {

// A text part stands for itself, so that it can be malformed JSON.
std::string TextOf(const Json& Part) {
    return Part.is_string() ? Part.get<std::string>() : DumpJson(Part);
}

void ReceiveAttribution(FuzzRun& Run) {
    // Offline, the service does not report the install by itself.
    Platform::SimulatedConnectivity::Get().SetOnline(false);
    Prefs::SetInt(Brenvik::TermsAndPrivacyPolicyFlow::TermsAcceptedKey, 1);
    SceneManager::Register("Services", [] {
        Gorvane::Content::BuildAnalytics();
        Gorvane::Content::BuildAdsManager();
    });
    SceneManager::LoadScene("Services");
    Fuzz::Require(Run.RunUntil(AdsManager::Ready, 60, 1), "the ads to start");
    Run.Step(2);
    Platform::SimulatedAttribution::Get().ReportConversionData(TextOf(Run.Part("ConversionData")));

    Platform::SimulatedConnectivity::Get().SetOnline(true);
    Run.Advance(40, 2);
    Object& Ads = AdsManager::Instance().GetObject();
    AdsManager::CooldownLeft();
    AdsManager::ShowInterWithSubstitution(&Ads, nullptr, "inter");
    AdsManager::ShowRewarded(&Ads, nullptr, "reward");
    Run.Advance(40, 2);
    Run.GetRuntime().EnterBackground();
}

void CallBackend(FuzzRun& Run) {
    static LoopbackServer Server;
    const Json& Status = Run.Part("Status");
    // Below 200 a reply only announces another, and the client would wait for it.
    Server.SetAnswer(
        {Clamp(TruncateToInt(Status.is_number() ? Status.get<double>() : 0), 200, 999), TextOf(Run.Part("Answer"))});

    const std::string Token = "header." + Larkspur::Base64::Encode(TextOf(Run.Part("Payload"))) + ".signature";
    const Json Settings{{"LocalServerUrl", Server.GetUrl()},
                        {"DevelopmentServerUrl", ""},
                        {"ReleaseServerUrl", ""},
                        {"BearerToken", Token},
                        {"PingUrl", ""}};
    AssetFiles::Override("config/Backend.json", DumpJson(Settings));
    auto& Connection = Object::Create("Server").AddComponent<ServerConnection>();
    Connection.ServerType = ServerConnection::EServerType::LOCAL;

    const auto Response = std::make_shared<ServerConnection::ResponseData>();
    const RoutineHandle Request = Connection.StartRoutine(Connection.GetRequest("profile", "1", true, {}, Response));
    Fuzz::Require(WaitForNetwork(Run, [&] { return !Request.IsRunning(); }), "the request to end");
    Server.TakeRequests();
    Response->ToString();
    Fuzz::Require(Run.CountLogs(Token) == 0, "the token to stay out of the log");
}

}  // namespace

void Fuzz::RunScenario(FuzzRun& Run) {
    CallBackend(Run);
    ReceiveAttribution(Run);
}
