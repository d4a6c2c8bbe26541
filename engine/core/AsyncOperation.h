#pragma once

#include "engine/core/Waits.h"

#include <memory>
#include <optional>

namespace Engine {

// A handle to work that ends on a later frame, with a result or without one (a failure). Copies share their state.
// Awaiting it gives the result as a std::optional.
template <class T>
class AsyncOperation final : public ConditionWait {
public:
    bool IsDone() const { return m_State->bDone; }
    bool Succeeded() const { return m_State->Result.has_value(); }
    const std::optional<T>& GetResult() const { return m_State->Result; }

    // For whoever does the work, on the main thread.
    void Complete(std::optional<T> Result) const { *m_State = {true, std::move(Result)}; }

    std::optional<T> await_resume() const { return GetResult(); }

private:
    struct FState {
        bool bDone = false;
        std::optional<T> Result;
    };

    bool IsMet() const override { return IsDone(); }

    std::shared_ptr<FState> m_State = std::make_shared<FState>();
};

}  // namespace Engine
