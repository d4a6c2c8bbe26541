#pragma once

#include "engine/net/CurlLibrary.h"
#include "engine/net/WebRequest.h"

#include <memory>

namespace Engine {

// One request as a libcurl handle, and the answer it collects.
class Transfer {
public:
    Transfer(const FWebRequest& Request, const CurlLibrary& Curl);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // False for a request that must not be sent.
    bool IsValid() const { return m_bValid; }
    CURL* GetHandle() const { return m_Handle.get(); }

    // The response of a transfer that ended with Code.
    FWebResponse Finish(CURLcode Code);

private:
    static std::size_t Receive(char* Bytes, std::size_t Size, std::size_t Count, void* Self);

    void SetMethod(const FWebRequest& Request);
    bool SetHeaders(const FWebRequest& Request);
    void AppendHeader(const std::string& Line);

    const CurlLibrary& m_Curl;
    // Declared before the handle, which points at it.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> m_Headers{nullptr, m_Curl.SlistFreeAll};
    std::unique_ptr<CURL, void (*)(CURL*)> m_Handle{m_Curl.EasyInit(), m_Curl.EasyCleanup};
    std::string m_Received;
    bool m_bValid = false;
};

}  // namespace Engine
