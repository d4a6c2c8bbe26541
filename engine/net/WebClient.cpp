#include "engine/net/WebClient.h"

#include "engine/core/MainThread.h"
#include "engine/net/Transfer.h"

#include <algorithm>
#include <list>
#include <mutex>
#include <thread>

namespace Engine {

namespace {

constexpr int IdleWaitMs = 1000;

struct FJob {
    explicit FJob(const FWebRequest& Request) : Work(Request) {}

    Transfer Work;
    AsyncOperation<FWebResponse> Operation;
};

// Drives every transfer of the run from one thread.
class WebWorker final : public Service {
public:
    ~WebWorker() override {
        m_Thread.request_stop();
        curl_multi_wakeup(m_Multi.get());
        m_Thread.join();
        for (const FJob& Job : m_Running) {
            curl_multi_remove_handle(m_Multi.get(), Job.Work.GetHandle());
        }
    }

    AsyncOperation<FWebResponse> Enqueue(const FWebRequest& Request) {
        const std::scoped_lock Lock(m_Mutex);
        const FJob& Job = m_Queued.emplace_back(Request);
        curl_multi_wakeup(m_Multi.get());
        return Job.Operation;
    }

private:
    void Run(const std::stop_token& Stop) {
        while (!Stop.stop_requested()) {
            StartQueued();
            int StillRunning = 0;
            curl_multi_perform(m_Multi.get(), &StillRunning);
            CollectFinished();
            curl_multi_poll(m_Multi.get(), nullptr, 0, IdleWaitMs, nullptr);
        }
    }

    void StartQueued() {
        const std::scoped_lock Lock(m_Mutex);
        while (!m_Queued.empty()) {
            const FJob& Job = m_Queued.front();
            if (Job.Work.IsValid() && curl_multi_add_handle(m_Multi.get(), Job.Work.GetHandle()) == CURLM_OK) {
                m_Running.splice(m_Running.end(), m_Queued, m_Queued.begin());
            } else {
                HandBack(Job, {.Error = "Invalid request"});
                m_Queued.pop_front();
            }
        }
    }

    void CollectFinished() {
        int Remaining = 0;
        while (const CURLMsg* Message = curl_multi_info_read(m_Multi.get(), &Remaining)) {
            const auto Job = std::ranges::find(m_Running, Message->easy_handle,
                                               [](const FJob& Each) { return Each.Work.GetHandle(); });
            HandBack(*Job, Job->Work.Finish(Message->data.result));
            curl_multi_remove_handle(m_Multi.get(), Job->Work.GetHandle());
            m_Running.erase(Job);
        }
    }

    void HandBack(const FJob& Job, FWebResponse Response) {
        m_MainThread.Post([Operation = Job.Operation, Response = std::move(Response)]() mutable {
            Operation.Complete(std::move(Response));
        });
    }

    MainThread& m_MainThread = MainThread::Get();
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_Multi{curl_multi_init(), curl_multi_cleanup};
    std::mutex m_Mutex;
    std::list<FJob> m_Queued;   // guarded by the mutex
    std::list<FJob> m_Running;  // the worker thread's own
    std::jthread m_Thread{[this](const std::stop_token& Stop) { Run(Stop); }};
};

}  // namespace

AsyncOperation<FWebResponse> WebClient::Send(const FWebRequest& Request) {
    [[maybe_unused]] static const CURLcode LibraryStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
    return Services::Get<WebWorker>().Enqueue(Request);
}

}  // namespace Engine
