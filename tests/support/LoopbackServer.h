#pragma once

#include "engine/testing/Harness.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// An HTTP server on a free port of 127.0.0.1 that records every request and gives each the same answer.
class LoopbackServer {
public:
    // Nothing listens there.
    static constexpr const char* UnreachableUrl = "http://127.0.0.1:1/";

    // The HTTPS server signs its own certificate, so no client should trust it.
    enum class EScheme { Http, Https };

    struct FAnswer {
        int Status = 200;
        std::string Body;
        // The target of a redirect.
        std::string Location;
        // Holds the answer back until the server is destroyed.
        bool bStall = false;
    };

    struct FSeenRequest {
        std::string Method;
        std::string Path;
        std::map<std::string, std::string> Headers;
        std::string Body;
    };

    explicit LoopbackServer(EScheme Scheme = EScheme::Http);
    ~LoopbackServer();

    std::string GetUrl(const std::string& Path = "/") const;
    void SetAnswer(FAnswer Answer);
    // The requests since the last call.
    std::vector<FSeenRequest> TakeRequests();

private:
    struct FState;

    std::unique_ptr<FState> m_State;
};

// Steps frames that take no simulated time while a real transfer goes on; false when Done never comes to hold.
[[nodiscard]] bool WaitForNetwork(Harness& Run, const std::function<bool()>& Done);

}  // namespace Engine
