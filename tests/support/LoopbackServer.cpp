/*
 * Runs a real HTTP or HTTPS server on a background thread while the test thread chooses its answer
 * and collects what arrived. Both sides meet in FState, where one mutex guards the answer, the
 * recorded requests and the stop flag. The constructor returns once the server is running, and the
 * destructor wakes held-back requests before it joins the thread. WaitForNetwork is the client's
 * side: it keeps the game's frames going in real time until a transfer has had its effect.
 */
#include "tests/support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/ec.h>
#include <openssl/x509.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace Engine {

using namespace std::chrono_literals;

namespace {

std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    constexpr long ValidSeconds = 3600;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> Key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> Owner(X509_new(), X509_free);
    X509* Certificate = Owner.get();
    X509_NAME* Name = X509_get_subject_name(Certificate);
    X509_NAME_add_entry_by_txt(Name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, and the key that signs is the one being certified,
    // which makes the certificate self-signed.
    X509_set_issuer_name(Certificate, Name);
    X509_gmtime_adj(X509_getm_notBefore(Certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(Certificate), ValidSeconds);
    X509_set_pubkey(Certificate, Key.get());
    X509_sign(Certificate, Key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(Certificate, Key.get());
}

}  // namespace

struct LoopbackServer::FState {
    void Handle(const httplib::Request& Request, httplib::Response& Response) {
        std::unique_lock Lock(Mutex);
        Seen.push_back({Request.method, Request.path, {Request.headers.begin(), Request.headers.end()}, Request.body});
        const FAnswer Given = Answer;
        // The request is recorded before this wait, so TakeRequests sees a stalled one too.
        // Waiting gives up the mutex, which keeps SetAnswer, TakeRequests and the destructor from
        // blocking meanwhile. Given is a copy: a later SetAnswer does not change or release this
        // reply.
        Stopping.wait(Lock, [&] { return !Given.bStall || bStopping; });
        Response.status = Given.Status;
        Response.set_content(Given.Body, "text/plain");
        if (!Given.Location.empty()) {
            Response.set_header("Location", Given.Location);
        }
    }

    std::unique_ptr<httplib::Server> Server;
    std::string Origin;
    std::thread Listener;

    std::mutex Mutex;
    std::condition_variable Stopping;
    bool bStopping = false;
    FAnswer Answer;
    std::vector<FSeenRequest> Seen;
};

LoopbackServer::LoopbackServer(EScheme Scheme) : m_State(std::make_unique<FState>()) {
    const bool bSecure = Scheme == EScheme::Https;
    m_State->Server = bSecure ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
    httplib::Server& Server = *m_State->Server;
    const httplib::Server::Handler Handler = std::bind_front(&FState::Handle, m_State.get());
    // Each connection serves one request, so no worker sits waiting for a second one when the
    // server stops.
    Server.Get(".*", Handler).Post(".*", Handler).set_keep_alive_max_count(1);
    const int Port = Server.bind_to_any_port("127.0.0.1");
    // This must come before the listener starts: unwinding past a joinable std::thread would
    // terminate the program.
    if (Port < 0) {
        throw std::runtime_error("No loopback port is free");
    }
    m_State->Origin = (bSecure ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(Port);
    m_State->Listener = std::thread([&Server] { Server.listen_after_bind(); });
    // A server that is not running yet would miss its stop.
    while (!Server.is_running()) {
        std::this_thread::yield();
    }
}

// The flag changes under the mutex so that a handler between testing it and falling asleep cannot
// miss the notification. The join comes last because the listener ends only after its handlers do,
// and they still use m_State.
LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock Lock(m_State->Mutex);
        m_State->bStopping = true;
    }
    m_State->Stopping.notify_all();
    m_State->Server->stop();
    m_State->Listener.join();
}

std::string LoopbackServer::GetUrl(const std::string& Path) const {
    return m_State->Origin + Path;
}

void LoopbackServer::SetAnswer(FAnswer Answer) {
    const std::scoped_lock Lock(m_State->Mutex);
    m_State->Answer = std::move(Answer);
}

std::vector<LoopbackServer::FSeenRequest> LoopbackServer::TakeRequests() {
    const std::scoped_lock Lock(m_State->Mutex);
    return std::exchange(m_State->Seen, {});
}

// Done is tested before the first frame, so a condition that already holds costs none. The limit
// is 20 seconds of real time, since the steps leave the simulated clock where it is.
bool WaitForNetwork(Harness& Run, const std::function<bool()>& Done) {
    const auto Deadline = std::chrono::steady_clock::now() + 20s;
    while (!Done()) {
        if (std::chrono::steady_clock::now() > Deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
        Run.Step(1, 0);
    }
    return true;
}

}  // namespace Engine
