#include "engine/core/Transform.h"

#include "engine/core/Log.h"

#include <glm/ext/quaternion_geometric.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace Engine {
namespace {

// Each part divided, or 0 where its divisor is a zero, all in one division without a branch; a lane that divides by a
// zero, the unused fourth among them, is cleared.
Vec3 DivideOrZero(const Vec3& Value, const Vec3& Divisor) {
    using namespace Lanes;
    const F4 By = Load(Divisor);
    const U4 Divides = std::bit_cast<U4>(By != F4{});
    return ToVec3(std::bit_cast<F4>(std::bit_cast<U4>(Load(Value) / By) & Divides));
}

// Rotation != NoRotation and Scale != Vec3(1), told from the bits: 1 has one form, and 0 two that differ in the sign.
constexpr std::uint32_t OneBits = std::bit_cast<std::uint32_t>(1.f);

bool IsTurned(const Quat& Rotation) {
    return !(AreZeros(Rotation.x, Rotation.y, Rotation.z) && std::bit_cast<std::uint32_t>(Rotation.w) == OneBits);
}

bool IsScaled(const Vec3& Scale) {
    const auto Parts = std::bit_cast<std::array<std::uint32_t, 3>>(Scale);
    return ((Parts[0] ^ OneBits) | (Parts[1] ^ OneBits) | (Parts[2] ^ OneBits)) != 0;
}

// Outer * Inner, without the products where an Outer that does not turn leaves Inner's bits as they are.
Quat TurnBy(const Quat& Outer, bool bOuterTurns, const Quat& Inner) {
    return bOuterTurns || !IsKeptByNoRotation(Inner) ? Compose(Outer, Inner) : Inner;
}

}  // namespace

inline Vec3 Transform::ToLocalPosition(const Vec3& Position) const {
    return m_Parent ? m_Parent->InverseTransformPoint(Position) : Position;
}

inline Quat Transform::ToLocalRotation(const Quat& Rotation) const {
    return m_Parent ? m_Parent->ToInnerRotation(Rotation) : Rotation;
}

// The conjugate of a rotation that does not turn is one too.
inline Quat Transform::ToInnerRotation(const Quat& Rotation) const {
    const Quat Outer = Conjugate(GetTurn().Rotation);
    return TurnBy(Outer, m_WorldState & Turned, Rotation);
}

void Transform::SetLocalPosition(const Vec3& Position) {
    if (std::exchange(m_Local.Position, Position) != Position) {
        Invalidate(PositionStale);
    }
}

void Transform::SetLocalRotation(const Quat& Rotation) {
    if (IsDifferent(std::exchange(m_Local.Rotation, Rotation), Rotation)) {
        Invalidate(TurnStale);
    }
}

void Transform::SetLocalScale(const Vec3& Scale) {
    if (std::exchange(m_Local.Scale, Scale) != Scale) {
        Invalidate(TurnStale);
    }
}

// Inline into both setters of the pair: the moving props call the world one every step.
[[gnu::always_inline]] inline void Transform::WriteLocalPositionAndRotation(const Vec3& Position,
                                                                            const Quat& Rotation) {
    const std::uint8_t Moved = std::exchange(m_Local.Position, Position) != Position ? PositionStale : 0;
    const std::uint8_t Turned = IsDifferent(std::exchange(m_Local.Rotation, Rotation), Rotation) ? TurnStale : 0;
    if (Moved | Turned) {
        Invalidate(Moved | Turned);
    }
}

void Transform::SetLocalPositionAndRotation(const Vec3& Position, const Quat& Rotation) {
    WriteLocalPositionAndRotation(Position, Rotation);
}

void Transform::SetPosition(const Vec3& Position) {
    SetLocalPosition(ToLocalPosition(Position));
}

void Transform::SetRotation(const Quat& Rotation) {
    SetLocalRotation(ToLocalRotation(Rotation));
}

void Transform::SetPositionAndRotation(const Vec3& Position, const Quat& Rotation) {
    WriteLocalPositionAndRotation(ToLocalPosition(Position), ToLocalRotation(Rotation));
}

// Multiplying or dividing by a scale of one, or turning by no rotation, changes no bit, so those steps are skipped.
Vec3 Transform::TransformPointFully(const Vec3& Local) const {
    const FPlacement& Placement = GetWorld();
    const Vec3 Grown = m_WorldState & Scaled ? Placement.Scale * Local : Local;
    return Placement.Position + (m_WorldState & Turned ? Rotate(Placement.Rotation, Grown) : Grown);
}

Vec3 Transform::InverseTransformPointFully(const Vec3& World) const {
    const FPlacement& Placement = GetWorld();
    const Vec3 Offset = World - Placement.Position;
    const Vec3 Unturned = m_WorldState & Turned ? Rotate(Conjugate(Placement.Rotation), Offset) : Offset;
    return m_WorldState & Scaled ? DivideOrZero(Unturned, Placement.Scale) : Unturned;
}

void Transform::RotateLocal(const Vec3& Degrees) {
    SetLocalRotation(glm::normalize(Compose(m_Local.Rotation, FromEuler(Degrees))));
}

// TurnBy, both in ToLocalRotation and in ComputeTurn, gives such a rotation its own bits.
inline bool Transform::IsOwnWorldRotation(const Quat& Rotation) const {
    return !m_Parent || (!(m_Parent->m_WorldState & Turned) && IsKeptByNoRotation(Rotation));
}

// The world scale and Scaled stay as they were read, and the world turn is marked unread, as a stale one would be.
inline void Transform::SetOwnWorldRotation(const Quat& Rotation) {
    if (!IsDifferent(std::exchange(m_Local.Rotation, Rotation), Rotation)) {
        return;
    }
    Invalidate(TurnStale);
    m_World.Rotation = Rotation;
    m_WorldState = (m_WorldState & ~(TurnStale | Turned)) | (IsTurned(Rotation) ? Turned : 0) | TurnUnread;
}

// The hero turns this way every frame, with its world turn read fresh here.
void Transform::RotateWorld(const Quat& Turn) {
    const Quat Rotation = glm::normalize(Compose(Turn, GetRotation()));
    if (IsOwnWorldRotation(Rotation)) {
        SetOwnWorldRotation(Rotation);
    } else {
        SetRotation(Rotation);
    }
}

void Transform::SetParent(Transform* Parent, EKeep Keep) {
    // A destroyed transform is about to be freed: no list of children may hold it.
    if (Parent == m_Parent || !IsAlive()) {
        return;
    }
    if (Parent && (Parent->IsUnder(*this) || !Parent->IsAlive())) {
        Log::Error("'" + Parent->GetName() + "' cannot be the parent of '" + GetName() + "'", &GetObject());
        return;
    }
    const FPlacement Before = GetWorld();
    Link(Parent);
    Invalidate();
    if (Keep == EKeep::World) {
        SetPosition(Before.Position);
        SetRotation(Before.Rotation);
        SetLocalScale(Parent ? DivideOrZero(Before.Scale, Parent->GetScale()) : Before.Scale);
    }
    GetObject().RefreshActivity();
}

Transform* Transform::FindChild(std::string_view Name) const {
    const auto Found = std::ranges::find(m_Children, Name, &Transform::GetName);
    return Found == m_Children.end() ? nullptr : *Found;
}

bool Transform::IsUnder(const Transform& Ancestor) const {
    return this == &Ancestor || (m_Parent && m_Parent->IsUnder(Ancestor));
}

int Transform::GetSiblingIndex() const {
    if (!m_Parent) {
        return 0;
    }
    return static_cast<int>(std::ranges::find(m_Parent->m_Children, this) - m_Parent->m_Children.begin());
}

void Transform::SetSiblingIndex(int Index) {
    if (!m_Parent) {
        return;
    }
    std::vector<Transform*>& Siblings = m_Parent->m_Children;
    std::erase(Siblings, this);
    Siblings.insert(Siblings.begin() + Clamp(Index, 0, m_Parent->GetChildCount()), this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(m_Parent ? m_Parent->GetChildCount() : 0);
}

void Transform::AddObserver(ITransformObserver& Observer) {
    // Reading the placement arms the next notification.
    GetWorld();
    m_Observers.push_back(&Observer);
}

void Transform::RemoveObserver(ITransformObserver& Observer) {
    std::erase(m_Observers, &Observer);
}

[[gnu::noinline]] void Transform::ComputePositionFully() const {
    m_World.Position = m_Parent->TransformPointFully(m_Local.Position);
}

void Transform::ComputeTurn() const {
    if (!(m_WorldState & TurnStale)) {
        if (m_Parent) {
            m_Parent->m_bChildrenStale = false;
        }
        m_WorldState &= ~(ObserversTold | TurnUnread);
        return;
    }
    if (!m_Parent) {
        m_World.Rotation = m_Local.Rotation;
        m_World.Scale = m_Local.Scale;
    } else {
        m_Parent->m_bChildrenStale = false;
        const FPlacement& Outer = m_Parent->GetWorld();
        m_World.Rotation = TurnBy(Outer.Rotation, m_Parent->m_WorldState & Turned, m_Local.Rotation);
        m_World.Scale = Outer.Scale * m_Local.Scale;
    }
    m_WorldState = (m_WorldState & ~(TurnStale | ObserversTold | Turned | Scaled | TurnUnread)) |
                   (IsTurned(m_World.Rotation) ? Turned : 0) | (IsScaled(m_World.Scale) ? Scaled : 0);
}

// Most calls find the observers told and the descendants stale already: inline into each setter, ahead of a call.
[[gnu::always_inline]] inline void Transform::Invalidate(std::uint8_t Parts) {
    const std::uint8_t Was = std::exchange(m_WorldState, m_WorldState | Parts | ObserversTold);
    if ((Was & ObserversTold) && (Was & (Stale | TurnUnread))) {
        return;
    }
    Spread(Was);
}

// The observers are told again once a part has been computed since; the descendants are stale already unless the
// whole placement was fresh, and the children often are even then, when none has been read since the last spread.
void Transform::Spread(std::uint8_t Was) {
    if (!(Was & (Stale | TurnUnread)) && !m_bChildrenStale) {
        SpreadToChildren(Was);
    } else if (!(Was & ObserversTold)) {
        TellObservers();
    }
}

// Out of line, so that the common spread to the observers alone keeps no registers for this loop.
[[gnu::noinline]] void Transform::SpreadToChildren(std::uint8_t Was) {
    if (!(Was & ObserversTold)) {
        TellObservers();
    }
    for (Transform* Child : m_Children) {
        Child->Invalidate();
    }
    m_bChildrenStale = true;
}

// Most transforms have one observer at most, which is told without a loop around the call.
void Transform::TellObservers() const {
    if (m_Observers.size() == 1) {
        m_Observers.front()->OnTransformChanged();
    } else if (!m_Observers.empty()) {
        TellEachObserver();
    }
}

[[gnu::noinline]] void Transform::TellEachObserver() const {
    for (ITransformObserver* Observer : m_Observers) {
        Observer->OnTransformChanged();
    }
}

void Transform::Link(Transform* Parent) {
    if (m_Parent) {
        std::erase(m_Parent->m_Children, this);
    }
    m_Parent = Parent;
    if (Parent) {
        Parent->m_Children.push_back(this);
    }
}

}  // namespace Engine
