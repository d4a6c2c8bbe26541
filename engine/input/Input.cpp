/*
 * Keeps one bit for each key, which SetKeyHeld writes and IsKeyHeld reads; Count, coming last in
 * the enum, sizes the set.
 */
#include "engine/input/Input.h"

#include "engine/core/RunStatic.h"

#include <bitset>
#include <cstddef>

namespace Engine {
namespace {

constexpr std::size_t BitOf(EKey Key) {
    return static_cast<std::size_t>(Key);
}

RunStatic<std::bitset<BitOf(EKey::Count)>> HeldKeys;

}  // namespace

bool Input::IsKeyHeld(EKey Key) {
    return HeldKeys->test(BitOf(Key));
}

void Input::SetKeyHeld(EKey Key, bool bHeld) {
    HeldKeys->set(BitOf(Key), bHeld);
}

}  // namespace Engine
