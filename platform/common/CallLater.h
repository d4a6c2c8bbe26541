#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Ref.h"

#include <functional>

namespace Platform {

// Runs Work on a later frame, after Seconds of real time, unless Owner is destroyed first.
void CallLater(const Engine::Referent& Owner, double Seconds, std::function<void()> Work);

inline void CallNextFrame(const Engine::Referent& Owner, std::function<void()> Work) {
    CallLater(Owner, 0, std::move(Work));
}

// An operation that ends in the same way, with Result.
template <class T>
Engine::AsyncOperation<T> AnswerLater(const Engine::Referent& Owner, double Seconds, T Result) {
    const Engine::AsyncOperation<T> Operation;
    CallLater(Owner, Seconds, [Operation, Result = std::move(Result)] { Operation.Complete(Result); });
    return Operation;
}

}  // namespace Platform
