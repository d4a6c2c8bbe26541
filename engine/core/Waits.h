#pragma once

#include "engine/core/Strand.h"

#include <type_traits>

// What routines and tasks can co_await, besides each other, a RoutineHandle and an AsyncOperation.
namespace Engine {

// Ends at the first later frame whose clock is at or past its end. A plain value: keep it and await it again.
class WaitForSeconds {
public:
    explicit WaitForSeconds(double Seconds, EClock Clock = EClock::Scaled) : m_Seconds(Seconds), m_Clock(Clock) {}

    bool await_ready() const noexcept { return false; }
    template <class TPromise>
    void await_suspend(std::coroutine_handle<TPromise> Waiter) const {
        Waiter.promise().Runner->WaitFor(m_Seconds, m_Clock);
    }
    void await_resume() const noexcept {}

private:
    double m_Seconds;
    EClock m_Clock;
};

inline WaitForSeconds WaitForSecondsRealtime(double Seconds) {
    return WaitForSeconds(Seconds, EClock::Real);
}

// The next frame comes also at time scale 0.
inline WaitForSeconds NextFrame() {
    return WaitForSeconds(0, EClock::Unscaled);
}

// Base of the waits that test something once a frame. They do not suspend when it holds already.
class ConditionWait : public ICondition {
public:
    bool await_ready() const { return IsMet(); }
    template <class TPromise>
    void await_suspend(std::coroutine_handle<TPromise> Waiter) const {
        Waiter.promise().Runner->WaitUntil(*this);
    }
    void await_resume() const noexcept {}

protected:
    ~ConditionWait() = default;
};

template <class TPredicate>
class WaitUntil final : public ConditionWait {
    static_assert(std::is_trivially_destructible_v<TPredicate>, "Capture by reference: locals outlive the wait.");

public:
    explicit WaitUntil(TPredicate Predicate) : m_Predicate(Predicate) {}
    bool IsMet() const override { return m_Predicate(); }

private:
    TPredicate m_Predicate;
};

template <class TPredicate>
auto WaitWhile(TPredicate Predicate) {
    return WaitUntil([Predicate] { return !Predicate(); });
}

}  // namespace Engine
