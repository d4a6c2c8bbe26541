#pragma once

#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <memory>

namespace Engine {

// One request as a libcurl handle, and the answer it collects.
class Transfer {
public:
    explicit Transfer(const FWebRequest& Request);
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

    // Declared before the handle, which points at it.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_Headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_Handle{curl_easy_init(), curl_easy_cleanup};
    std::string m_Received;
    bool m_bValid = false;
};

}  // namespace Engine
