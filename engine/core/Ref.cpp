/*
 * Frees a liveness flag only with its last share, so a Ref can outlive its target.
 */
#include "engine/core/Ref.h"

#include <cstdio>

namespace Engine {

constinit Liveness::FFlag Liveness::s_Nothing{.Shares = 1, .bAlive = false};

void Liveness::Release() {
    if (--m_Flag->Shares == 0) {
        delete m_Flag;
    }
}

Referent::Referent() {
    m_Liveness.m_Flag = new Liveness::FFlag;
}

Referent::~Referent() {
    Expire();
}

void Referent::Expire() {
    // The referent's own share keeps the flag valid here; a repeated call only moves the count.
    m_Liveness.m_Flag->bAlive = false;
    ++s_Expiries;
}

void FailNullRef() {
    std::fputs("Fatal: a Ref to nothing, or to a destroyed object, was dereferenced.\n", stderr);
    __builtin_trap();
}

}  // namespace Engine
