/*
 * Runs web requests on one worker thread through a libcurl multi handle and gives the responses
 * back on the main thread. Send puts a job in a queue under the mutex and wakes the worker, whose
 * loop starts queued jobs, drives the running ones, hands back those that ended and then sleeps in
 * a poll. Without libcurl no worker is asked for, and the refusal is posted directly.
 */
#include "engine/net/WebClient.h"

#include "engine/core/MainThread.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/Transfer.h"

#include <algorithm>
#include <list>
#include <mutex>
#include <string>
#include <thread>

namespace Engine {

namespace {

constexpr int IdleWaitMs = 1000;

struct FJob {
    FJob(const FWebRequest& Request, const CurlLibrary& Curl) : Work(Request, Curl) {}

    Transfer Work;
    AsyncOperation<FWebResponse> Operation;
};

// Drives every transfer of the run from one thread.
class WebWorker final : public Service {
public:
    // The wake-up cuts the poll short, and the join leaves m_Running to this thread. The handles
    // must leave the multi handle here, as the jobs are destroyed, and their handles with them,
    // before it is.
    ~WebWorker() override {
        m_Thread.request_stop();
        m_Curl.MultiWakeup(m_Multi.get());
        m_Thread.join();
        for (const FJob& Job : m_Running) {
            m_Curl.MultiRemoveHandle(m_Multi.get(), Job.Work.GetHandle());
        }
    }

    AsyncOperation<FWebResponse> Enqueue(const FWebRequest& Request) {
        const std::scoped_lock Lock(m_Mutex);
        const FJob& Job = m_Queued.emplace_back(Request, m_Curl);
        m_Curl.MultiWakeup(m_Multi.get());
        // Read under the lock: once it is released, the worker may already have dropped the job.
        return Job.Operation;
    }

private:
    void Run(const std::stop_token& Stop) {
        while (!Stop.stop_requested()) {
            StartQueued();
            int StillRunning = 0;
            m_Curl.MultiPerform(m_Multi.get(), &StillRunning);
            CollectFinished();
            // A job queued since StartQueued is not left waiting, since a wake-up sent before the
            // poll makes it return at once.
            m_Curl.MultiPoll(m_Multi.get(), nullptr, 0, IdleWaitMs, nullptr);
        }
    }

    void StartQueued() {
        const std::scoped_lock Lock(m_Mutex);
        while (!m_Queued.empty()) {
            const FJob& Job = m_Queued.front();
            if (Job.Work.IsValid() && m_Curl.MultiAddHandle(m_Multi.get(), Job.Work.GetHandle()) == CURLM_OK) {
                // Splicing relinks the list node without moving the job, whose address libcurl
                // holds for Receive.
                m_Running.splice(m_Running.end(), m_Queued, m_Queued.begin());
            } else {
                HandBack(Job, {.Error = "Invalid request"});
                m_Queued.pop_front();
            }
        }
    }

    void CollectFinished() {
        int Remaining = 0;
        while (const CURLMsg* Message = m_Curl.MultiInfoRead(m_Multi.get(), &Remaining)) {
            const auto Job = std::ranges::find(m_Running, Message->easy_handle,
                                               [](const FJob& Each) { return Each.Work.GetHandle(); });
            // The result is read before the handle is removed, which invalidates the message, and
            // the job is erased last, as that frees the handle.
            HandBack(*Job, Job->Work.Finish(Message->data.result));
            m_Curl.MultiRemoveHandle(m_Multi.get(), Job->Work.GetHandle());
            m_Running.erase(Job);
        }
    }

    void HandBack(const FJob& Job, FWebResponse Response) {
        // The lambda holds its own copy of the operation, because the job is gone by the time the
        // main thread runs it.
        m_MainThread.Post([Operation = Job.Operation, Response = std::move(Response)]() mutable {
            Operation.Complete(std::move(Response));
        });
    }

    const CurlLibrary& m_Curl = CurlLibrary::Get();
    MainThread& m_MainThread = MainThread::Get();
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> m_Multi{m_Curl.MultiInit(), m_Curl.MultiCleanup};
    std::mutex m_Mutex;
    std::list<FJob> m_Queued;   // guarded by the mutex
    std::list<FJob> m_Running;  // the worker thread's own
    // Declared last, so that the loop starts when all the members it uses exist.
    std::jthread m_Thread{[this](const std::stop_token& Stop) { Run(Stop); }};
};

// Fails a request on a later frame, as the worker fails one.
AsyncOperation<FWebResponse> Refuse(std::string Error) {
    AsyncOperation<FWebResponse> Operation;
    MainThread::Get().Post([Operation, Error = std::move(Error)] { Operation.Complete(FWebResponse{.Error = Error}); });
    return Operation;
}

}  // namespace

AsyncOperation<FWebResponse> WebClient::Send(const FWebRequest& Request) {
    if (!CurlLibrary::Get().IsLoaded()) {
        return Refuse("libcurl could not be loaded");
    }
    return Services::Get<WebWorker>().Enqueue(Request);
}

}  // namespace Engine
