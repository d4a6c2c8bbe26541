#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine {

enum class EHttpMethod { Head, Get, Post };

struct FWebRequest {
    EHttpMethod Method = EHttpMethod::Get;
    // HTTP or HTTPS; the server's certificate is always verified.
    std::string Url;
    // Names and values. A line break in either fails the request.
    std::vector<std::pair<std::string, std::string>> Headers;
    // Raw bytes, for a POST.
    std::string Body;
    // For the whole transfer, on the machine's clock; 0 sets no limit.
    double TimeoutSeconds = 0;
};

enum class EWebResult {
    Success,
    ConnectionError,      // no answer: unreachable, untrusted or too slow
    ProtocolError,        // the server answered with an error status
    DataProcessingError,  // the answer could not be taken in
};

struct FWebResponse {
    EWebResult Result = EWebResult::ConnectionError;
    int StatusCode = 0;
    std::string Body;
    // Safe to log: it quotes nothing of the request.
    std::string Error;
};

}  // namespace Engine
