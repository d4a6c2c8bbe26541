/*
 * Links each value into a list on construction, so ResetAll can reach it.
 */
#include "engine/core/RunStatic.h"

namespace Engine {
namespace {

// Constant initialization makes this null before any static constructor links itself in.
constinit RunStaticBase* First = nullptr;

}  // namespace

RunStaticBase::RunStaticBase() : m_Next(std::exchange(First, this)) {}

void RunStaticBase::ResetAll() {
    for (RunStaticBase* Each = First; Each; Each = Each->m_Next) {
        Each->Reset();
    }
}

}  // namespace Engine
