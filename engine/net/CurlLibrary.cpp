/*
 * Loads libcurl with dlopen and fills a table of function pointers from it. The constructor opens
 * the file, resolves the names and then runs the global start; m_Error holds the first failure and
 * m_bLoaded is set only after all of it succeeds. Get shares one instance, and callers must check
 * IsLoaded before using a pointer.
 */
#include "engine/net/CurlLibrary.h"

#include "engine/core/Log.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <utility>

namespace Engine {

namespace {

constexpr const char* SystemLibrary = "libcurl.so.4";

}  // namespace

CurlLibrary::CurlLibrary(const char* FileName) {
    // RTLD_NOW makes unresolved functions fail here rather than at a later call; RTLD_LOCAL keeps
    // the library's symbols from serving libraries loaded afterwards.
    void* Handle = dlopen(FileName, RTLD_NOW | RTLD_LOCAL);
    if (!Handle) {
        m_Error = dlerror();
        return;
    }
    ResolveAll(Handle);
    // GlobalInit may be null unless every name was resolved, so the error is tested first.
    if (m_Error.empty() && GlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        m_Error = fmt::format("{} could not be started", FileName);
    }
    if (!m_Error.empty()) {
        dlclose(Handle);
        return;
    }
    // Stays loaded for the rest of the process, as a library linked in would.
    m_bLoaded = true;
}

const CurlLibrary& CurlLibrary::Get() {
    static const CurlLibrary Library(SystemLibrary);
    static bool bChecked = false;
    // The exchange returns the old value, so only the first call can log.
    if (!std::exchange(bChecked, true) && !Library.IsLoaded()) {
        Log::Error(fmt::format("Web requests fail: {} could not be loaded ({})", SystemLibrary, Library.GetError()));
    }
    return Library;
}

void CurlLibrary::ResolveAll(void* Handle) {
    Resolve(Handle, "curl_global_init", GlobalInit);
    Resolve(Handle, "curl_easy_init", EasyInit);
    Resolve(Handle, "curl_easy_cleanup", EasyCleanup);
    Resolve(Handle, "curl_easy_setopt", EasySetOpt);
    Resolve(Handle, "curl_easy_getinfo", EasyGetInfo);
    Resolve(Handle, "curl_easy_strerror", EasyStrError);
    Resolve(Handle, "curl_slist_append", SlistAppend);
    Resolve(Handle, "curl_slist_free_all", SlistFreeAll);
    Resolve(Handle, "curl_multi_init", MultiInit);
    Resolve(Handle, "curl_multi_cleanup", MultiCleanup);
    Resolve(Handle, "curl_multi_add_handle", MultiAddHandle);
    Resolve(Handle, "curl_multi_remove_handle", MultiRemoveHandle);
    Resolve(Handle, "curl_multi_perform", MultiPerform);
    Resolve(Handle, "curl_multi_poll", MultiPoll);
    Resolve(Handle, "curl_multi_wakeup", MultiWakeup);
    Resolve(Handle, "curl_multi_info_read", MultiInfoRead);
}

template <class TFunction>
void CurlLibrary::Resolve(void* Handle, const char* Name, TFunction& Function) {
    Function = reinterpret_cast<TFunction>(dlsym(Handle, Name));
    // Later misses do not replace the first missing name.
    if (!Function && m_Error.empty()) {
        m_Error = fmt::format("the library lacks {}", Name);
    }
}

}  // namespace Engine
