#pragma once

#include "engine/core/Ref.h"

namespace Engine {

// Tells a task when to end. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    // Cancelled when Owner is destroyed.
    explicit CancellationToken(const Referent& Owner) : m_Owner(Owner.GetLiveness()) {}

    bool IsCancelled() const { return m_Owner.HasExpired(); }

private:
    Liveness m_Owner;
};

// Cancels its tokens on request, or when it is destroyed.
class CancellationSource final : public Referent {
public:
    CancellationToken GetToken() const { return CancellationToken(*this); }
    void Cancel() { Expire(); }
};

}  // namespace Engine
