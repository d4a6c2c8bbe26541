/*
 * Sends real HTTP requests to a server on the same machine and checks both ends: the response the
 * client hands back and the requests the server saw. Fetch sends one request, waits through the
 * harness until it is done and returns the result. A test sets the server's answer first, since
 * the answer in force decides how the next request fares.
 */
#include "engine/net/WebClient.h"

#include "tests/support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace Engine {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::Pair;

struct WebClientTest : testing::Test, Harness {
    FWebResponse Fetch(const FWebRequest& Request) {
        const auto Operation = WebClient::Send(Request);
        // Results come in only inside a frame, so a plain sleep would not end the wait.
        EXPECT_TRUE(WaitForNetwork(*this, [&] { return Operation.IsDone(); }));
        return Operation.GetResult().value();
    }

    LoopbackServer Server;
};

TEST_F(WebClientTest, SendsTheMethodHeadersAndRawBody) {
    struct FCase {
        EHttpMethod Method;
        // Sent is a std::string and not a C string, because the POST body has a zero byte in its
        // middle that has to arrive.
        std::string Name, Sent, Received;
    };
    Server.SetAnswer({.Body = "answer"});
    for (const FCase& Case : {FCase{EHttpMethod::Get, "GET", "", "answer"}, FCase{EHttpMethod::Head, "HEAD", "", ""},
                              FCase{EHttpMethod::Post, "POST", "a\0b&c"s, "answer"}}) {
        SCOPED_TRACE(Case.Name);
        const FWebResponse Response = Fetch({Case.Method, Server.GetUrl("/path"), {{"X-Test", "value"}}, Case.Sent});
        EXPECT_EQ(Response.Result, EWebResult::Success);
        EXPECT_EQ(Response.StatusCode, 200);
        EXPECT_EQ(Response.Body, Case.Received);

        // Taking the requests also empties the server's list, so index 0 is this case's request
        // and not the first one's.
        const auto Seen = Server.TakeRequests().at(0);
        EXPECT_EQ(Seen.Method, Case.Name);
        EXPECT_EQ(Seen.Path, "/path");
        EXPECT_EQ(Seen.Body, Case.Sent);
        EXPECT_THAT(Seen.Headers, Contains(Pair("X-Test", "value")));
        // For a POST, curl adds a form content type of its own unless told otherwise, and the
        // client must not pass that on.
        EXPECT_THAT(Seen.Headers, Not(Contains(Key("Content-Type"))));
    }
}

TEST_F(WebClientTest, TellsTheKindsOfFailureApart) {
    Server.SetAnswer({.Status = 503});
    const FWebResponse Refused = Fetch({.Url = Server.GetUrl()});
    EXPECT_EQ(Refused.Result, EWebResult::ProtocolError);
    EXPECT_EQ(Refused.StatusCode, 503);

    // The body is 17 MiB, more than the client accepts, so it fails although the server answered
    // properly.
    Server.SetAnswer({.Body = std::string(17 << 20, 'x')});
    EXPECT_EQ(Fetch({.Url = Server.GetUrl()}).Result, EWebResult::DataProcessingError);

    Server.SetAnswer({.bStall = true});
    EXPECT_EQ(Fetch({.Url = Server.GetUrl(), .TimeoutSeconds = 0.1}).Result, EWebResult::ConnectionError);
    EXPECT_EQ(Fetch({.Url = LoopbackServer::UnreachableUrl}).Result, EWebResult::ConnectionError);
}

TEST_F(WebClientTest, RefusesLocalFilesAndSmuggledHeaders) {
    // A line break in the URL or in a header value would start a header line of its own in the
    // request. Such requests fail before anything is sent, as the empty request list at the end
    // shows.
    for (const FWebRequest& Request : {FWebRequest{.Url = "file:///etc/passwd"}, FWebRequest{.Url = ""},
                                       FWebRequest{.Url = Server.GetUrl("/a\r\nX-Evil: 1")},
                                       FWebRequest{.Url = Server.GetUrl(), .Headers = {{"A", "1\r\nX-Evil: 1"}}}}) {
        SCOPED_TRACE(Request.Url);
        const FWebResponse Response = Fetch(Request);
        EXPECT_EQ(Response.Result, EWebResult::ConnectionError);
        EXPECT_EQ(Response.Body, "");
    }
    EXPECT_THAT(Server.TakeRequests(), IsEmpty());
}

TEST_F(WebClientTest, ARedirectToAnotherServerLeavesTheCredentialsBehind) {
    LoopbackServer Other;
    Other.SetAnswer({.Body = "moved"});
    Server.SetAnswer({.Status = 302, .Location = Other.GetUrl()});
    // The body comes from the second server, which proves that the redirect was followed before
    // the missing header is checked.
    EXPECT_EQ(Fetch({.Url = Server.GetUrl(), .Headers = {{"Authorization", "Bearer x"}}}).Body, "moved");
    EXPECT_THAT(Other.TakeRequests().at(0).Headers, Not(Contains(Key("Authorization"))));
}

TEST_F(WebClientTest, AServerWithAnUntrustedCertificateIsSentNothing) {
    LoopbackServer Untrusted(LoopbackServer::EScheme::Https);
    const FWebResponse Response = Fetch({.Url = Untrusted.GetUrl(), .Headers = {{"Authorization", "Bearer x"}}});
    EXPECT_EQ(Response.Result, EWebResult::ConnectionError);
    // The error text shows that the certificate caused the failure and not, for example, a refused
    // connection.
    EXPECT_THAT(Response.Error, testing::HasSubstr("peer certificate"));
    EXPECT_THAT(Untrusted.TakeRequests(), IsEmpty());
}

TEST_F(WebClientTest, TheLoopbackHostIsNeverReachedThroughAProxy) {
    // curl reads this variable for plain http. The proxy named here cannot be reached, so a
    // request sent through it would fail. It is unset afterwards to keep it from later tests in
    // the process.
    setenv("http_proxy", LoopbackServer::UnreachableUrl, 1);
    EXPECT_EQ(Fetch({.Url = Server.GetUrl()}).Result, EWebResult::Success);
    unsetenv("http_proxy");
}

TEST_F(WebClientTest, ResultsArriveOnlyInsideAFrame) {
    const auto Operation = WebClient::Send({.Url = LoopbackServer::UnreachableUrl});
    // Gives the request time to fail in the background. No frame runs meanwhile, so the operation
    // must still be open.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(Operation.IsDone());
    EXPECT_TRUE(WaitForNetwork(*this, [&] { return Operation.IsDone(); }));
}

TEST_F(WebClientTest, AStalledRequestHoldsUpNeitherOthersNorTheEndOfTheRun) {
    Server.SetAnswer({.bStall = true});
    const auto Stalled = WebClient::Send({.Url = Server.GetUrl()});
    // The answer may change only after the server has seen the first request, or that one could
    // get the quick answer too.
    ASSERT_TRUE(WaitForNetwork(*this, [&] { return !Server.TakeRequests().empty(); }));

    Server.SetAnswer({.Body = "quick"});
    EXPECT_EQ(Fetch({.Url = Server.GetUrl()}).Body, "quick");
    Restart();
    EXPECT_FALSE(Stalled.IsDone());
}

}  // namespace
}  // namespace Engine
