/*
 * Runs a prop from first touch to break and back. Contact with a hero hands its attack power to
 * the LifeTimer and enables it; the end of contact disables it. When the timer raises its break
 * event, the prop drops its collider, breaks its model, pays the hero and plays the effects.
 * Completion makes the prop inactive and tells the listeners, and HandleRevive puts it back into
 * play.
 */
#include "match/arena/Breakable.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "foundation/audio/Audio.h"
#include "foundation/pool/TheObjectPool.h"
#include "foundation/util/ExtensionMethods.h"
#include "foundation/util/Helpers.h"
#include "match/arena/LifeTimer.h"
#include "match/arena/Piece.h"
#include "match/arena/Rattling.h"
#include "match/hero/CombatMovement2D.h"
#include "match/hero/Hero.h"
#include "match/instance/GameInstance.h"
#include "match/modes/GameMode.h"

using namespace Engine;
using namespace Larkspur;

namespace Gorvane {
namespace {

constexpr float ScreenMargin = 800;
constexpr float ShakeIntensity = 0.5f;
constexpr float ShakeSeconds = 0.25f;

// Calls Visit for the model's own Piece and then looks no further; otherwise for the Piece on each
// direct child. Deeper descendants are not reached.
template <class TVisit>
void ForEachPiece(const Object* Model, TVisit Visit) {
    if (!Model) {
        return;
    }
    if (Piece* Whole = Model->GetComponent<Piece>()) {
        Visit(*Whole);
        return;
    }
    for (const Transform* Child : Model->GetTransform().GetChildren()) {
        if (Piece* Part = Child->GetComponent<Piece>()) {
            Visit(*Part);
        }
    }
}

}  // namespace

void Breakable::Awake() {
    InitialScale = GetTransform().GetLocalScale();
    // Without the flag MRenderers stays empty, which makes SetTransparent return at once.
    if (!bSetTransparentIfNeeded) {
        return;
    }
    const auto Found = GetComponentsInChildren<MeshRenderer>();
    MRenderers.assign(Found.begin(), Found.end());
    if (MRenderers.empty()) {
        Log::Error("Unable to find SkinnedMeshRenderers component for Breakable!", &GetObject());
    }
}

void Breakable::Start() {
    if (!Collider2D) {
        Collider2D = GetComponent<Engine::Collider2D>();
    }
    BeginPlay();
}

void Breakable::BeginPlay() {
    LifeTimer->BeginPlay();
    // A callback that keeps only this fits in the std::function itself, with no allocation for each prop.
    LifeTimer->OnBreakEvent.Add(this, [this](int InitialHP) { OnBreakEvent(InitialHP); });
}

void Breakable::OnCollisionEnter2D(const Collision2D& Collision) {
    Hero* Attacker = FindAttacker(Collision);
    if (Attacker && Attacker->MoveComp) {
        HeroRef = Attacker;
        StartBreaking(*Attacker, Attacker->MoveComp->CurrentMoveDir, Attacker->bIsPlayer());
    }
}

// Refreshes the attack power while contact lasts. The zero direction replaces the one stored at
// the entry, and HeroRef is left alone, so payment still goes to the hero who arrived last.
void Breakable::OnCollisionStay2D(const Collision2D& Collision) {
    const Hero* Attacker = FindAttacker(Collision);
    if (Attacker && Attacker->PowerLvl >= 1) {
        StartBreaking(*Attacker, Vec2(0), Attacker->bIsPlayer());
    }
}

// The hero whose contact began last is most often the one touching, and is known without a search.
Hero* Breakable::FindAttacker(const Collision2D& Collision) const {
    Hero* Known = HeroRef.Get();
    return Known && &Known->GetObject() == &Collision.Other.GetObject() ? Known : Collision.Other.GetComponent<Hero>();
}

void Breakable::OnCollisionExit2D(const Collision2D&) {
    // Stops the drain whichever object has left. A hero still touching with a power of at least 1
    // starts it again through OnCollisionStay2D.
    StopBreaking();
}

void Breakable::StartBreaking(const Hero& Attacker, Vec2 Direction, bool bIsPlayer) {
    // The power is set before the timer is enabled, so that it does not start on the figure of an
    // earlier hero.
    LifeTimer->SetPower(Attacker.GetAttackPower(), bIsPlayer);
    LifeTimer->SetEnabled(true);
    RelativeVelocity = Normalized(Direction);
    if (RattlingVFX) {
        RattlingVFX->SetEnabled(true);
    }
}

void Breakable::StopBreaking() {
    LifeTimer->SetEnabled(false);
    if (RattlingVFX) {
        RattlingVFX->SetEnabled(false);
    }
}

// The collider goes first, which ends further contacts. BreakIntoPieces may deactivate the prop
// and raise OnBreakCompleteEvent right away, so listeners can run before the hero is paid; the
// payment and effects below still follow in the same call.
void Breakable::OnBreakEvent(int InitialHP) {
    Collider2D->SetEnabled(false);
    BreakIntoPieces();
    PayHero(InitialHP);
    if (!SpawnDestroy.empty()) {
        TheObjectPool::Get(SpawnDestroy, GetTransform().GetPosition());
    }
    if (GameMode* Mode = GameMode::Find()) {
        Mode->ShakeCam(ShakeIntensity, ShakeSeconds);
    }
}

void Breakable::BreakIntoPieces() {
    // Away from the screen the sound and animation are skipped and the break completes at once. In
    // DESTROY mode they play wherever the prop is.
    if (GameInstance::SelectedGameMode != EGameMode::DESTROY && !IsNearScreen()) {
        OnBreakComplete();
        return;
    }
    Audio::Play("Explosion");
    // The first piece to finish deactivates the prop, which stops the others.
    ForEachPiece(Pieces, [this](Piece& Part) { Part.Break(RelativeVelocity, [this] { OnBreakComplete(); }); });
}

void Breakable::OnBreakComplete() {
    // Deactivates before raising the event, so a listener that calls HandleRevive is not undone
    // afterwards.
    GetObject().SetActive(false);
    OnBreakCompleteEvent.Raise(*this);
}

void Breakable::HandleRevive() {
    GetTransform().SetLocalScale(InitialScale);
    GetObject().SetActive(true);
    // Restarts the timer directly instead of through this class's BeginPlay, which would add the
    // break handler again.
    LifeTimer->BeginPlay();
    Collider2D->SetEnabled(true);
    ForEachPiece(Pieces, [](Piece& Part) { Part.RevivePiece(); });
}

bool Breakable::IsNearScreen() const {
    return ExtensionMethods::IsOnScreen(Helpers::Camera(), GetTransform().GetPosition(), ScreenMargin, ScreenMargin);
}

void Breakable::PayHero(int InitialHP) {
    if (HeroRef) {
        HeroRef->AddPower(InitialHP, false);
        // With the hero forgotten, a second call pays nothing until a new contact sets HeroRef.
        HeroRef = nullptr;
    }
}

bool Breakable::CanBeBroken(int PowerAvailable) const {
    // A power of 5 passes props of up to 9 hit points and refuses 10. The 64-bit factor keeps the
    // doubling from overflowing for large powers.
    return LifeTimer->InitialHP < std::int64_t{2} * PowerAvailable;
}

void Breakable::SetTransparent(bool bSeeThrough) {
    // Leaving when nothing changes spares a material write on every renderer.
    if (MRenderers.empty() || bSeeThrough == bTransparent) {
        return;
    }
    bTransparent = bSeeThrough;
    for (MeshRenderer* Each : MRenderers) {
        if (Each) {
            Each->SetMaterial(bTransparent ? TransparentMaterial : NormalMaterial);
        }
    }
}

MaterialPtr Breakable::GetAMaterial() const {
    const MeshRenderer* First = ExtensionMethods::GetSafe(MRenderers, 0);
    return First ? First->GetSharedMaterial() : nullptr;
}

}  // namespace Gorvane
