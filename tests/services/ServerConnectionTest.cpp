#include "services/backend/ServerConnection.h"

#include "engine/assets/AssetFiles.h"
#include "foundation/persistence/Base64.h"
#include "services/backend/ACloudService.h"
#include "tests/support/LoopbackServer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace Larkspur {
namespace {

using namespace Engine;
using namespace testing;
using enum ServerConnection::EServerType;

std::string MakeToken(const std::string& Payload) {
    std::string Segment = Base64::Encode(Payload);
    std::ranges::replace(Segment, '+', '-');
    std::ranges::replace(Segment, '/', '_');
    std::erase(Segment, '=');
    return "header." + Segment + ".signature";
}

// Its payload needs both of the URL alphabet's own characters, and padding. It expires an hour into the run.
const std::string ValidToken = MakeToken(R"({"exp":1705323600,"sub":"???>>>???x"})");

struct ServerConnectionTest : Test, Harness {
    ServerConnection& Connect(const std::string& Token = ValidToken) {
        AssetFiles::Override("config/Backend.json",
                             fmt::format(R"({{"LocalServerUrl":"{0}local/api/","DevelopmentServerUrl":"{0}dev/api/",)"
                                         R"("ReleaseServerUrl":"{0}live/api/","BearerToken":"{1}","PingUrl":"{0}"}})",
                                         Server.GetUrl(), Token));
        auto& Connection = Object::Create("Server").AddComponent<ServerConnection>();
        Connection.ServerType = RELEASE;
        return Connection;
    }

    void Run(Routine Request) {
        const RoutineHandle Handle = Caller.StartRoutine(std::move(Request));
        ASSERT_TRUE(WaitForNetwork(*this, [&] { return !Handle.IsRunning(); }));
    }

    ServerConnection::RequestResultCallback Record() {
        return [this](const std::optional<std::string>& Text) { Answers.push_back(Text); };
    }

    LoopbackServer Server;
    Behaviour& Caller = Object::Create("Caller").AddComponent<Behaviour>();
    std::vector<std::optional<std::string>> Answers;
};

TEST_F(ServerConnectionTest, TheServerTypeChoosesTheAddressAndOfflineSendsNothing) {
    ServerConnection& Connection = Connect();
    Server.SetAnswer({.Body = "ok"});
    for (const auto Type : {OFFLINE, LOCAL, DEVELOPMENT, RELEASE}) {
        Connection.ServerType = Type;
        Run(Connection.GetRequest("user", "2.0", false, Record()));
    }
    const auto Path = [](const char* Expected) { return Field(&LoopbackServer::FSeenRequest::Path, Expected); };
    EXPECT_THAT(Server.TakeRequests(),
                ElementsAre(Path("/local/api/user"), Path("/dev/api/user"), Path("/live/api/user")));
    EXPECT_THAT(Answers, ElementsAre("ok", "ok", "ok"));
}

TEST_F(ServerConnectionTest, HeadersFollowTheBodyAndTheTokenFlag) {
    struct FCase {
        std::string Method;
        std::optional<std::string> Body;
        bool bSendToken;
    };
    ServerConnection& Connection = Connect();
    for (const FCase& Case : {FCase{"GET", {}, false}, FCase{"GET", {}, true}, FCase{"POST", "{\"a\":1}", false},
                              FCase{"POST", "{\"a\":1}", true}, FCase{"POST", {}, true}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", Case.Method, Case.Body.has_value(), Case.bSendToken));
        Run(Case.Method == "GET" ? Connection.GetRequest("x", "2.0", Case.bSendToken, Record())
                                 : Connection.PostRequest("x", "2.0", Case.Body, Case.bSendToken, Record()));
        auto Seen = Server.TakeRequests().at(0);
        EXPECT_EQ(Seen.Method, Case.Method);
        EXPECT_EQ(Seen.Body, Case.Body.value_or(""));
        EXPECT_EQ(Seen.Headers["api-version"], "2.0");
        EXPECT_EQ(Seen.Headers["Authorization"], Case.bSendToken ? "Bearer " + ValidToken : "");
        EXPECT_EQ(Seen.Headers["Content-Type"], Case.Body ? "application/json" : "");
    }
}

TEST_F(ServerConnectionTest, ATokenIsSentUntilItExpires) {
    ASSERT_THAT(ValidToken, AllOf(HasSubstr("-"), HasSubstr("_")));
    Clock::SetUtcOffset(-5 * 3600);
    ServerConnection& Connection = Connect();
    Clock::Advance(3599);
    Run(Connection.GetRequest("x", "1", true, Record()));
    EXPECT_EQ(Connection.GetTokenEndTime().GetParts(), (FDateParts{2024, 1, 15, 8}));

    Clock::Advance(1);
    Run(Connection.GetRequest("x", "1", true, Record()));
    EXPECT_THAT(Server.TakeRequests(), SizeIs(1));
    EXPECT_THAT(Answers, SizeIs(1));
    EXPECT_EQ(Connection.GetToken(), "");
    EXPECT_EQ(CountLogs(ValidToken), 0);
}

TEST_F(ServerConnectionTest, OnlyAReadableTokenIsSentAndNoneIsLogged) {
    struct FCase {
        std::string Token;
        bool bSent;
    };
    for (const FCase& Case :
         {FCase{"", false}, FCase{"signature", false}, FCase{"a.!!.signature", false}, FCase{MakeToken("{"), false},
          FCase{MakeToken("[]"), false}, FCase{MakeToken(R"({"exp":"soon"})"), false},
          FCase{MakeToken(R"({"exp":-1e300})"), false}, FCase{MakeToken(R"({"exp":1e300})"), true},
          FCase{MakeToken("{}"), true}}) {
        Run(Connect(Case.Token).GetRequest("x", "1", true, Record()));
        EXPECT_THAT(Server.TakeRequests(), SizeIs(Case.bSent ? 1 : 0)) << Case.Token;
    }
    EXPECT_EQ(CountLogs("signature"), 0);
}

TEST_F(ServerConnectionTest, EveryOutcomeReachesTheCallbackOrTheResponse) {
    struct FCase {
        std::string BaseUrl;
        LoopbackServer::FAnswer Answer;
        std::optional<std::string> Text;
        int Status;
        std::string Warning;
    };
    const std::string NoConnection = "Can't connect to the server: Error: ";
    const FCase Cases[] = {{Server.GetUrl(), {201, "made"}, "made", 201},
                           {Server.GetUrl(), {200, ""}, "", 200},
                           {Server.GetUrl(), {404, "gone"}, {}, 404, " request error. Error: HTTP status 404"},
                           {Server.GetUrl(), {.bStall = true}, {}, 0, NoConnection},
                           {LoopbackServer::UnreachableUrl, {}, {}, 0, NoConnection},
                           {"", {}, {}, 0, NoConnection}};
    ServerConnection& Connection = Connect();
    for (const FCase& Case : Cases) {
        SCOPED_TRACE(fmt::format("{} {}", Case.BaseUrl, Case.Status));
        ClearLog();
        Connection.RELEASE_SERVER_URL = Case.BaseUrl;
        Connection.REQUEST_TIMEOUT = Case.Answer.bStall ? 1 : 15;
        Server.SetAnswer(Case.Answer);
        const auto Response = std::make_shared<ServerConnection::ResponseData>();
        Run(Connection.GetRequest("x", "1", false, Record()));
        Run(Connection.PostRequest("x", "1", "{}", false, nullptr, Response));

        EXPECT_THAT(std::exchange(Answers, {}), ElementsAre(Case.Text));
        EXPECT_EQ(Response->StatusCode, Case.Status);
        EXPECT_EQ(Response->Data, Case.Text.value_or(""));
        EXPECT_EQ(Response->IsNetworkError, Case.Warning == NoConnection);
        EXPECT_EQ(Response->DataReceived(), Case.Text == "made");
        EXPECT_EQ(CountLogs(Case.Warning), Case.Warning.empty() ? 0 : 2);
    }
}

TEST_F(ServerConnectionTest, ARequestEndsQuietlyWhenTheConnectionIsDestroyedBeforeItIsSent) {
    ServerConnection& Connection = Connect();
    const RoutineHandle Handle = Caller.StartRoutine(Connection.GetRequest("x", "1", true, Record()));
    Object::DestroyImmediate(&Connection.GetObject());
    Step(2);
    EXPECT_FALSE(Handle.IsRunning());
    EXPECT_THAT(Answers, IsEmpty());
}

TEST_F(ServerConnectionTest, PingReportsWhetherTheSiteAnswers) {
    Connect();
    std::vector<bool> Results;
    Run(ServerConnection::Ping(nullptr));
    for (const int Status : {200, 500}) {
        Server.SetAnswer({.Status = Status});
        Run(ServerConnection::Ping([&](bool bOk) { Results.push_back(bOk); }));
    }
    EXPECT_THAT(Results, ElementsAre(true, false));
    EXPECT_THAT(Server.TakeRequests(), SizeIs(2));
    EXPECT_EQ(CountLogs("Some problem with connection."), 1);
}

TEST_F(ServerConnectionTest, TheBaseCloudServiceFailsItsLoadAtOnce) {
    auto& Cloud = Object::Create("Cloud").AddComponent<ACloudService>();
    std::optional<bool> bLoaded;
    Cloud.EventOnCloudSaveLoaded.Add([&](bool bResult) { bLoaded = bResult; });
    Cloud.CloudLoad();
    EXPECT_EQ(bLoaded, false);
}

}  // namespace
}  // namespace Larkspur
