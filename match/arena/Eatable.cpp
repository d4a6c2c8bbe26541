/*
 * Replaces the break with being eaten: the hero is paid, then the model shrinks away near the
 * screen, or the object is deactivated at once elsewhere.
 */
#include "match/arena/Eatable.h"

#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "match/hero/Hero.h"

using namespace Engine;

namespace Gorvane {

void Eatable::OnBreakEvent(int InitialHP) {
    Collider2D->SetEnabled(false);
    if (!HeroRef) {
        return;
    }
    // Stored before PayHero, which clears HeroRef; MoveRoutine still needs to know where to go.
    MoveToMe = &HeroRef->GetTransform();
    PayHero(InitialHP);
    if (Pieces && IsNearScreen()) {
        Tweens::Scale(Pieces->GetTransform(), 0, AnimationTime * 0.5f);
    } else {
        GetObject().SetActive(false);
    }
}

void Eatable::MoveRoutine() {
    if (Pieces && MoveToMe) {
        Tweens::Move(Pieces->GetTransform(), MoveToMe->GetPosition(), MoveToSpeed);
    }
}

}  // namespace Gorvane
