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

// What a suspended strand waits for: a time on a clock, or a condition. No wait ends in the frame it began.
struct FStrandWait {
    const ICondition* Condition = nullptr;
    double End = 0;
    std::int64_t Frame = 0;
    EClock Clock = EClock::Scaled;

    bool IsDue() const {
        if (Frame == Time::FrameCount()) {
            return false;
        }
        return Condition ? Condition->IsMet() : Time::Now(Clock) >= End;
    }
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

    // For awaiters: each says how the coroutine that is suspending goes on.
    void ContinueWith(std::coroutine_handle<> Next);
    void WaitFor(double Seconds, EClock Clock);
    void WaitUntil(const ICondition& Condition);

    // Resumes the strand and runs it to its next wait, logging an error that nothing caught.
    void Run();
    // Changes only while the strand runs.
    const FStrandWait& GetWait() const { return m_Wait; }
    bool IsOver() const {
        const bool bHostStopped = m_bHosted && (!m_Host || *m_HostGenerationNow != m_HostGeneration);
        return !m_Current || m_bStopped || bHostStopped || m_Token.IsCancelled();
    }
    void Stop() {
        m_bStopped = true;
        NoteStops();
    }

    // Moves whenever a strand may have been ended from outside: stopped, its host stopped or gone, its token
    // cancelled. While it stands still, a strand that was not over is still not over.
    static std::uint64_t CountOutsideEnds() { return s_Stops + Referent::CountExpiries(); }
    // For a host that stops all of its routines at once.
    static void NoteStops() { ++s_Stops; }

private:
    std::coroutine_handle<> m_Root;
    std::coroutine_handle<> m_Current;
    FPromiseBase& m_Promise;
    Ref<Behaviour> m_Host;
    std::uint32_t m_HostGeneration = 0;
    // The host's routine generation as it goes on; read only while the host lives.
    const std::uint32_t* m_HostGenerationNow = nullptr;
    CancellationToken m_Token;
    FStrandWait m_Wait;
    bool m_bHosted;
    bool m_bWaiting = false;
    bool m_bStopped = false;

    static inline std::uint64_t s_Stops = 0;
};

}  // namespace Engine
