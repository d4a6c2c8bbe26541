/*
 * Turns a request into a configured libcurl handle and, once that handle has run, its outcome into
 * a response. The constructor checks the text and sets the options, and marks the transfer valid
 * only as its last step. While the handle runs, libcurl passes body bytes to Receive by way of the
 * object's address, so the object must stay where it was built. Finish moves the collected body
 * out and is meant for one call, after the end.
 */
#include "engine/net/Transfer.h"

#include "engine/core/Math.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>

namespace Engine {

namespace {

constexpr std::size_t MaxBodyBytes = 16 << 20;
constexpr long MaxRedirects = 5;
constexpr long FirstErrorStatus = 400;

// A line break in a header would begin another header, and a zero byte would cut the text short at
// c_str().
bool IsOneLine(std::string_view Text) {
    return std::ranges::none_of(Text, [](char Each) { return Each == '\r' || Each == '\n' || Each == '\0'; });
}

}  // namespace

Transfer::Transfer(const FWebRequest& Request, const CurlLibrary& Curl) : m_Curl(Curl) {
    CURL* Handle = GetHandle();
    if (!Handle || !IsOneLine(Request.Url) || !SetHeaders(Request)) {
        return;
    }
    m_Curl.EasySetOpt(Handle, CURLOPT_URL, Request.Url.c_str());
    m_Curl.EasySetOpt(Handle, CURLOPT_PROTOCOLS_STR, "http,https");
    m_Curl.EasySetOpt(Handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    m_Curl.EasySetOpt(Handle, CURLOPT_FOLLOWLOCATION, 1L);
    m_Curl.EasySetOpt(Handle, CURLOPT_MAXREDIRS, MaxRedirects);
    m_Curl.EasySetOpt(Handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a time-out, and the end of the run, would wait for a name look-up that hangs.
    m_Curl.EasySetOpt(Handle, CURLOPT_QUICK_EXIT, 1L);
    // Rounded up, because libcurl takes 0 as no limit: 0.0004 seconds become 1 ms instead.
    m_Curl.EasySetOpt(Handle, CURLOPT_TIMEOUT_MS, static_cast<long>(CeilToInt(Request.TimeoutSeconds * 1000)));
    m_Curl.EasySetOpt(Handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    m_Curl.EasySetOpt(Handle, CURLOPT_WRITEDATA, this);
    SetMethod(Request);
    m_bValid = true;
}

FWebResponse Transfer::Finish(CURLcode Code) {
    long Status = 0;
    m_Curl.EasyGetInfo(GetHandle(), CURLINFO_RESPONSE_CODE, &Status);

    FWebResponse Response{EWebResult::Success, static_cast<int>(Status), std::move(m_Received)};
    // An error of the transfer outranks the status: a 404 whose body breaks off is a
    // ConnectionError, still with StatusCode 404 and the bytes received so far.
    if (Code != CURLE_OK) {
        Response.Result = Code == CURLE_WRITE_ERROR ? EWebResult::DataProcessingError : EWebResult::ConnectionError;
        Response.Error = m_Curl.EasyStrError(Code);
    } else if (Status >= FirstErrorStatus) {
        Response.Result = EWebResult::ProtocolError;
        Response.Error = fmt::format("HTTP status {}", Status);
    }
    return Response;
}

std::size_t Transfer::Receive(char* Bytes, std::size_t Size, std::size_t Count, void* Self) {
    std::string& Received = static_cast<Transfer*>(Self)->m_Received;
    const std::size_t Length = Size * Count;
    // A body of exactly 16777216 bytes passes; one more ends the transfer with CURLE_WRITE_ERROR,
    // which Finish reports as DataProcessingError.
    if (Received.size() + Length > MaxBodyBytes) {
        return CURL_WRITEFUNC_ERROR;
    }
    Received.append(Bytes, Length);
    return Length;
}

void Transfer::SetMethod(const FWebRequest& Request) {
    if (Request.Method == EHttpMethod::Head) {
        m_Curl.EasySetOpt(GetHandle(), CURLOPT_NOBODY, 1L);
    } else if (Request.Method == EHttpMethod::Post) {
        // The size goes first, since libcurl copies the body in the next call and would otherwise
        // stop at its first zero byte.
        m_Curl.EasySetOpt(GetHandle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(Request.Body.size()));
        m_Curl.EasySetOpt(GetHandle(), CURLOPT_COPYPOSTFIELDS, Request.Body.c_str());
    }
}

bool Transfer::SetHeaders(const FWebRequest& Request) {
    for (const auto& [Name, Value] : Request.Headers) {
        if (!IsOneLine(Name) || !IsOneLine(Value)) {
            return false;
        }
        // "Name;" is libcurl's way to send an empty header.
        AppendHeader(Value.empty() ? Name + ";" : Name + ": " + Value);
    }
    // A bare "Name:" keeps libcurl from adding that header on its own.
    AppendHeader("Content-Type:");
    AppendHeader("Expect:");
    m_Curl.EasySetOpt(GetHandle(), CURLOPT_HTTPHEADER, m_Headers.get());
    return true;
}

void Transfer::AppendHeader(const std::string& Line) {
    // Appending returns the head of the list, so only the first call stores it; a reset to the
    // same head would free the list.
    curl_slist* List = m_Curl.SlistAppend(m_Headers.get(), Line.c_str());
    if (!m_Headers) {
        m_Headers.reset(List);
    }
}

}  // namespace Engine
