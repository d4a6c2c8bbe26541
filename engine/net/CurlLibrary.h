#pragma once

#include <curl/curl.h>

#include <string>

namespace Engine {

// The functions of libcurl that web requests use, from the library loaded at run time: a run that sends no request
// never maps it, nor the many libraries that it needs.
class CurlLibrary {
public:
    // Loads and starts the library, or notes why it cannot.
    explicit CurlLibrary(const char* FileName);
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

    // The system's libcurl, loaded on the first call; a failure is logged then, once. Main thread only.
    static const CurlLibrary& Get();

    bool IsLoaded() const { return m_bLoaded; }
    // Why the library is not loaded.
    const std::string& GetError() const { return m_Error; }

    decltype(&curl_global_init) GlobalInit = nullptr;
    decltype(&curl_easy_init) EasyInit = nullptr;
    decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
    decltype(&curl_easy_setopt) EasySetOpt = nullptr;
    decltype(&curl_easy_getinfo) EasyGetInfo = nullptr;
    decltype(&curl_easy_strerror) EasyStrError = nullptr;
    decltype(&curl_slist_append) SlistAppend = nullptr;
    decltype(&curl_slist_free_all) SlistFreeAll = nullptr;
    decltype(&curl_multi_init) MultiInit = nullptr;
    decltype(&curl_multi_cleanup) MultiCleanup = nullptr;
    decltype(&curl_multi_add_handle) MultiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) MultiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) MultiPerform = nullptr;
    decltype(&curl_multi_poll) MultiPoll = nullptr;
    decltype(&curl_multi_wakeup) MultiWakeup = nullptr;
    decltype(&curl_multi_info_read) MultiInfoRead = nullptr;

private:
    void ResolveAll(void* Handle);
    template <class TFunction>
    void Resolve(void* Handle, const char* Name, TFunction& Function);

    bool m_bLoaded = false;
    std::string m_Error;
};

}  // namespace Engine
