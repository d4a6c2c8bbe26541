/*
 * Probes for internet access with one web request, or falls back on the device's network state.
 */
#include "platform/connectivity/InternetProbe.h"

#include "engine/net/WebClient.h"
#include "platform/connectivity/IConnectivity.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr double TimeoutSeconds = 3;

}  // namespace

// Url is a copy, since a reference could dangle across the suspension.
Task<bool> ProbeInternet(std::string Url) {
    if (Url.empty()) {
        co_await NextFrame();
        co_return IConnectivity::Get().IsOnline();
    }
    const FWebRequest Request{.Method = EHttpMethod::Head, .Url = std::move(Url), .TimeoutSeconds = TimeoutSeconds};
    const std::optional<FWebResponse> Response = co_await WebClient::Send(Request);
    // Only these two results count as no internet.
    co_return Response->Result != EWebResult::ConnectionError && Response->Result != EWebResult::ProtocolError;
}

}  // namespace Platform
