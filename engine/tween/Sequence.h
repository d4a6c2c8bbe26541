#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

class Component;

// A tween that plays other tweens on one time line. It takes over the tweens it is given, which must have been
// started in the same frame and must not loop forever: they follow its clock and are killed with it.
//     Tween Release = Sequence(Button).Append(Tweens::Scale(...)).Append(Tweens::Scale(...)).SetClock(...);
class Sequence final : public Tween {
public:
    // Starts an empty sequence that Tweens::Kill(&Target) ends.
    explicit Sequence(const Component& Target);

    // Plays after everything added so far.
    Sequence& Append(const Tween& Step);
    // Plays together with the step appended last.
    Sequence& Join(const Tween& Step);
    Sequence& AppendInterval(float Seconds);
};

}  // namespace Engine
