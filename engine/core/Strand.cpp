/*
 * Runs a chain of awaiting coroutines as one strand. Awaiters either name the coroutine to go on
 * with or record a wait, and Run resumes the current one until a wait is set or none is left. A
 * finished root has no caller, which leaves the current handle null and the strand over.
 */
#include "engine/core/Strand.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

void LogUncaught(const std::exception_ptr& Error) {
    try {
        std::rethrow_exception(Error);
    } catch (const std::exception& Caught) {
        Log::Error(std::string("Uncaught error in a routine or task: ") + Caught.what());
    }
}

}  // namespace

void FPromiseBase::FReturnToCaller::await_suspend(std::coroutine_handle<>) const noexcept {
    Finished.Runner->ContinueWith(Finished.Caller);
}

// The host's generation is copied at the start; once the host's own count differs, the strand is
// over.
Strand::Strand(std::coroutine_handle<> Root, FPromiseBase& Promise, Behaviour* Host, CancellationToken Token)
    : m_Root(Root),
      m_Current(Root),
      m_Promise(Promise),
      m_Host(Host),
      m_HostGeneration(Host ? Host->m_RoutineGeneration : 0),
      m_HostGenerationNow(Host ? &Host->m_RoutineGeneration : nullptr),
      m_Token(std::move(Token)),
      m_bHosted(Host != nullptr) {
    Promise.Runner = this;
}

Strand::~Strand() {
    m_Root.destroy();
}

void Strand::ContinueWith(std::coroutine_handle<> Next) {
    m_Current = Next;
}

void Strand::WaitFor(double Seconds, EClock Clock) {
    m_bWaiting = true;
    m_Wait = {.End = Time::Now(Clock) + Seconds - Time::Tolerance, .Frame = Time::FrameCount(), .Clock = Clock};
}

void Strand::WaitUntil(const ICondition& Condition) {
    m_bWaiting = true;
    m_Wait = {.Condition = &Condition, .Frame = Time::FrameCount()};
}

// Calls and returns between coroutines pass through this loop, so the stack stays flat.
void Strand::Run() {
    m_bWaiting = false;
    while (m_Current && !m_bWaiting) {
        m_Current.resume();
    }
    // The root stays suspended at its end until the destructor frees it, so its promise can still
    // be read.
    if (!m_Current && m_Promise.Error) {
        LogUncaught(m_Promise.Error);
    }
}

}  // namespace Engine
