#include "services/backend/ServerConnection.h"

#include "engine/assets/ConfigAssets.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/WebClient.h"
#include "foundation/persistence/Base64.h"
#include "platform/connectivity/InternetProbe.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Larkspur {

using namespace Engine;

namespace {

// The end of the year 9999: the expiry of a token that names none.
constexpr double LatestExpiry = 253402300799;

struct FBackendSettings {
    std::string LocalServerUrl;
    std::string DevelopmentServerUrl;
    std::string ReleaseServerUrl;
    std::string BearerToken;
    // Empty takes the device's word for the connection.
    std::string PingUrl;
};

ENGINE_DEFINE_JSON_CONFIG(FBackendSettings, LocalServerUrl, DevelopmentServerUrl, ReleaseServerUrl, BearerToken,
                          PingUrl)

FBackendSettings LoadSettings() {
    return ConfigAssets::Load<FBackendSettings>("Backend").value_or(FBackendSettings());
}

std::optional<std::string> DecodeBase64Url(std::string Text) {
    std::ranges::replace(Text, '-', '+');
    std::ranges::replace(Text, '_', '/');
    Text.append((4 - Text.size() % 4) % 4, '=');
    return Base64::Decode(Text);
}

// A token is "header.payload.signature".
std::optional<ServerConnection::TokenPayload> ReadPayload(const std::string& Token) {
    const std::size_t Dot = Token.find('.');
    if (Dot == std::string::npos) {
        return std::nullopt;
    }
    const std::string Segment = Token.substr(Dot + 1, Token.find('.', Dot + 1) - (Dot + 1));
    try {
        double Expiry = LatestExpiry;
        ReadOptional(ParseJson(DecodeBase64Url(Segment).value_or("")), "exp", Expiry);
        return ServerConnection::TokenPayload{static_cast<std::int64_t>(std::clamp(Expiry, 0.0, LatestExpiry))};
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

DateTime ToLocalTime(DateTime Utc) {
    // Rounded, since the two readings of the clock are not taken at the same instant.
    return Utc.AddMinutes(std::round(Clock::LocalNow().SecondsSince(Clock::UtcNow()) / 60));
}

}  // namespace

std::string ServerConnection::ResponseData::ToString() const {
    return fmt::format("IsNetworkError: {}, Data: {}", IsNetworkError, Data);
}

ServerConnection::ServerConnection() {
    FBackendSettings Settings = LoadSettings();
    LOCAL_SERVER_URL = std::move(Settings.LocalServerUrl);
    DEVELOPMENT_SERVER_URL = std::move(Settings.DevelopmentServerUrl);
    RELEASE_SERVER_URL = std::move(Settings.ReleaseServerUrl);
    m_ConfiguredToken = std::move(Settings.BearerToken);
}

std::string ServerConnection::SERVER_URL() const {
    switch (ServerType) {
        case EServerType::LOCAL:
            return LOCAL_SERVER_URL;
        case EServerType::DEVELOPMENT:
            return DEVELOPMENT_SERVER_URL;
        case EServerType::RELEASE:
            return RELEASE_SERVER_URL;
        default:
            return {};
    }
}

Routine ServerConnection::GetRequest(std::string Uri, std::string ApiVersion, bool bSendToken,
                                     RequestResultCallback Callback, std::shared_ptr<ResponseData> Response) {
    return Send(this, {std::move(Uri), std::move(ApiVersion), bSendToken, std::move(Callback), std::move(Response)});
}

Routine ServerConnection::PostRequest(std::string Uri, std::string ApiVersion, std::optional<std::string> Json,
                                      bool bSendToken, RequestResultCallback Callback,
                                      std::shared_ptr<ResponseData> Response) {
    FCall Call{std::move(Uri), std::move(ApiVersion), bSendToken, std::move(Callback), std::move(Response)};
    Call.Request.Method = EHttpMethod::Post;
    if (Json) {
        Call.Request.Body = std::move(*Json);
        Call.Request.Headers.emplace_back("Content-Type", "application/json");
    }
    return Send(this, std::move(Call));
}

Routine ServerConnection::RetrieveToken() {
    return InstallConfiguredToken(this);
}

void ServerConnection::SaveToken(std::string TokenBase64Str) {
    const std::optional<TokenPayload> Payload = ReadPayload(TokenBase64Str);
    if (!Payload) {
        Log::Warning("The bearer token is missing or unreadable.");
        ClearToken();
        return;
    }
    Token = std::move(TokenBase64Str);
    TokenEndTime = ToLocalTime(DateTime::FromUnixSeconds(static_cast<double>(Payload->exp)));
}

Routine ServerConnection::Ping(std::function<void(bool bOk)> Callback) {
    if (!Callback) {
        co_return;
    }
    const FBackendSettings Settings = LoadSettings();
    const bool bOk = co_await Platform::ProbeInternet(Settings.PingUrl);
    if (!bOk) {
        Log::Warning("Some problem with connection.");
    }
    Callback(bOk);
}

Routine ServerConnection::Send(Ref<ServerConnection> Self, FCall Call) {
    if (!Self || Self->ServerType == EServerType::OFFLINE) {
        co_return;
    }
    // Without a base address the URI alone would choose the server, and with it who sees the token.
    if (Self->SERVER_URL().empty()) {
        Report(Call, {.Error = "No server address is set"});
        co_return;
    }
    FWebRequest& Request = Call.Request;
    Request.Url = Self->SERVER_URL() + Call.Uri;
    Request.TimeoutSeconds = Self->REQUEST_TIMEOUT;
    Request.Headers.emplace_back("api-version", Call.ApiVersion);
    if (Call.bSendToken) {
        co_await Self->RetrieveToken();
        if (!Self || Self->Token.empty()) {
            co_return;
        }
        Request.Headers.emplace_back("Authorization", "Bearer " + Self->Token);
    }
    const std::optional<FWebResponse> Answer = co_await WebClient::Send(Request);
    Report(Call, *Answer);
}

Routine ServerConnection::InstallConfiguredToken(Ref<ServerConnection> Self) {
    co_await NextFrame();
    if (!Self) {
        co_return;
    }
    Self->SaveToken(Self->m_ConfiguredToken);
    if (!Self->Token.empty() && Clock::LocalNow() >= Self->TokenEndTime) {
        Log::Warning("The bearer token has expired.");
        Self->ClearToken();
    }
}

void ServerConnection::Report(const FCall& Call, const FWebResponse& Answer) {
    const bool bSucceeded = Answer.Result == EWebResult::Success;
    const bool bUnreachable = Answer.Result == EWebResult::ConnectionError;
    if (bUnreachable) {
        Log::Warning(fmt::format("Can't connect to the server: Error: {} uri = {}", Answer.Error, Call.Uri));
    } else if (!bSucceeded) {
        const char* Method = Call.Request.Method == EHttpMethod::Post ? "Post" : "Get";
        Log::Warning(fmt::format("{} request error. Error: {}", Method, Answer.Error));
    }

    if (Call.Response) {
        Call.Response->StatusCode = Answer.StatusCode;
    }
    if (Call.Callback) {
        Call.Callback(bSucceeded ? std::optional(Answer.Body) : std::nullopt);
    } else if (Call.Response) {
        Call.Response->IsNetworkError = bUnreachable;
        Call.Response->Data = bSucceeded ? Answer.Body : "";
    }
}

void ServerConnection::ClearToken() {
    Token.clear();
    TokenEndTime = {};
}

}  // namespace Larkspur
