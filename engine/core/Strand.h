#pragma once

#include "engine/core/Cancellation.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <coroutine>
#include <cstdint>
#include <exception>

namespace Engine {

class Behaviour;
class Strand;

// Something a strand polls once a frame.
class ICondition {
public:
    virtual bool IsMet() const = 0;

protected:
    ~ICondition() = default;
};

// What the promises of routines and tasks share.
struct FPromiseBase {
    Strand* Runner = nullptr;
    std::coroutine_handle<> Caller;
    std::exception_ptr Error;

    // Hands the strand back to the coroutine that awaited this one.
    struct FReturnToCaller {
        FPromiseBase& Finished;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept;
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    FReturnToCaller final_suspend() noexcept { return {*this}; }
    void unhandled_exception() { Error = std::current_exception(); }
};

// One started routine or task, together with the coroutines it is awaiting.
class Strand {
public:
    Strand(std::coroutine_handle<> Root, FPromiseBase& Promise, Behaviour* Host, CancellationToken Token);
    Strand(const Strand&) = delete;
    Strand& operator=(const Strand&) = delete;
    ~Strand();

    // For awaiters: each says how the coroutine that is suspending goes on. No wait ends in the frame it began.
    void ContinueWith(std::coroutine_handle<> Next);
    void WaitFor(double Seconds, EClock Clock);
    void WaitUntil(const ICondition& Condition);

    // Resumes the strand and runs it to its next wait, logging an error that nothing caught.
    void Run();
    bool IsDue() const {
        if (m_WaitFrame == Time::FrameCount()) {
            return false;
        }
        return m_Condition ? m_Condition->IsMet() : Time::Now(m_WaitClock) >= m_WaitEnd;
    }
    bool IsOver() const {
        const bool bHostStopped = m_bHosted && (!m_Host || *m_HostGenerationNow != m_HostGeneration);
        return !m_Current || m_bStopped || bHostStopped || m_Token.IsCancelled();
    }
    void Stop() { m_bStopped = true; }

private:
    std::coroutine_handle<> m_Root;
    std::coroutine_handle<> m_Current;
    FPromiseBase& m_Promise;
    Ref<Behaviour> m_Host;
    std::uint32_t m_HostGeneration = 0;
    // The host's routine generation as it goes on; read only while the host lives.
    const std::uint32_t* m_HostGenerationNow = nullptr;
    CancellationToken m_Token;
    const ICondition* m_Condition = nullptr;
    double m_WaitEnd = 0;
    std::int64_t m_WaitFrame = 0;
    EClock m_WaitClock = EClock::Scaled;
    bool m_bHosted;
    bool m_bWaiting = false;
    bool m_bStopped = false;
};

}  // namespace Engine
