#pragma once

#include "engine/core/Strand.h"

#include <coroutine>
#include <optional>
#include <utility>

// Routines and tasks do nothing until they are started or awaited, and they outlive the call that made them:
// take their parameters by value (objects as Ref), and never make one from a lambda that has captures.
//
// g++ 12 destroys some temporaries of a co_await expression twice (lambdas and braced aggregates that hold
// strings, Refs and the like). Put such an argument in a named local first.
namespace Engine {

template <class T>
struct FPromiseResult : FPromiseBase {
    std::optional<T> Value;

    void return_value(T Result) { Value = std::move(Result); }
    T Take() { return std::move(*Value); }
};

template <>
struct FPromiseResult<void> : FPromiseBase {
    void return_void() {}
    void Take() {}
};

// What Routine and Task share. Awaiting one runs it inside the awaiting strand, to its end.
template <class TSelf, class T>
class Coroutine {
public:
    struct promise_type : FPromiseResult<T> {
        TSelf get_return_object() { return TSelf(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    explicit Coroutine(std::coroutine_handle<promise_type> Handle) : m_Handle(Handle) {}
    Coroutine(Coroutine&& Other) noexcept : m_Handle(Other.Release()) {}
    ~Coroutine() {
        if (m_Handle) {
            m_Handle.destroy();
        }
    }

    bool await_ready() const noexcept { return false; }

    template <class TPromise>
    void await_suspend(std::coroutine_handle<TPromise> Caller) {
        promise_type& Promise = m_Handle.promise();
        Promise.Caller = Caller;
        Promise.Runner = Caller.promise().Runner;
        Promise.Runner->ContinueWith(m_Handle);
    }

    T await_resume() {
        if (m_Handle.promise().Error) {
            std::rethrow_exception(m_Handle.promise().Error);
        }
        return m_Handle.promise().Take();
    }

    // Gives up ownership, to the strand that will run the coroutine.
    std::coroutine_handle<promise_type> Release() { return std::exchange(m_Handle, {}); }

private:
    std::coroutine_handle<promise_type> m_Handle;
};

}  // namespace Engine
