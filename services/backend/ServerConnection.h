#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/net/WebRequest.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Larkspur {

// The client of the game's web API. Its addresses and its bearer token come from assets/config/Backend.json.
class ServerConnection : public Engine::Behaviour {
public:
    enum class EServerType { OFFLINE = 0, LOCAL = 1, DEVELOPMENT = 2, RELEASE = 3 };

    struct ResponseData {
        // The server was unreachable.
        bool IsNetworkError = false;
        // The text of a successful answer.
        std::string Data;
        std::int64_t StatusCode = 0;

        bool DataReceived() const { return !IsNetworkError && !Data.empty(); }
        std::string ToString() const;
    };

    struct TokenPayload {
        // Seconds since 1970, UTC.
        std::int64_t exp = 0;
    };

    // Takes the answer's text, or none when the request failed.
    using RequestResultCallback = std::function<void(const std::optional<std::string>&)>;

    ServerConnection();

    EServerType ServerType = EServerType::OFFLINE;
    std::string LOCAL_SERVER_URL;
    std::string DEVELOPMENT_SERVER_URL;
    std::string RELEASE_SERVER_URL;
    // In seconds.
    int REQUEST_TIMEOUT = 3;

    // Empty when offline.
    std::string SERVER_URL() const;
    // Empty while there is no valid one.
    const std::string& GetToken() const { return Token; }
    // Local time.
    Engine::DateTime GetTokenEndTime() const { return TokenEndTime; }

    // Run these on any component. The result goes to the callback or, without one, into the response. Offline, or
    // when a token is asked for and there is no valid one, nothing is sent and nothing is reported.
    virtual Engine::Routine GetRequest(std::string Uri, std::string ApiVersion, bool bSendToken,
                                       RequestResultCallback Callback, std::shared_ptr<ResponseData> Response = {});
    virtual Engine::Routine PostRequest(std::string Uri, std::string ApiVersion, std::optional<std::string> Json,
                                        bool bSendToken, RequestResultCallback Callback,
                                        std::shared_ptr<ResponseData> Response = {});

    // Installs the configured token, unless it has expired.
    virtual Engine::Routine RetrieveToken();
    // A token whose payload cannot be read is logged as such and leaves no token.
    void SaveToken(std::string TokenBase64Str);

    // Reports whether the internet can be reached.
    static Engine::Routine Ping(std::function<void(bool bOk)> Callback);

private:
    struct FCall {
        std::string Uri;
        std::string ApiVersion;
        bool bSendToken;
        RequestResultCallback Callback;
        std::shared_ptr<ResponseData> Response;
        Engine::FWebRequest Request;
    };

    // Static, since the routines run on the caller's component and can outlive the connection.
    static Engine::Routine Send(Engine::Ref<ServerConnection> Self, FCall Call);
    static Engine::Routine InstallConfiguredToken(Engine::Ref<ServerConnection> Self);
    static void Report(const FCall& Call, const Engine::FWebResponse& Answer);

    void ClearToken();

    std::string m_ConfiguredToken;
    std::string Token;
    Engine::DateTime TokenEndTime;
};

}  // namespace Larkspur
