#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

// Which values a transform keeps when it gets a new parent.
enum class EKeep { World, Local };

// Told when a transform's world placement may have changed, by its own values or an ancestor's.
// It is told once, and again only after the world placement has been read; it must not read it from the callback.
class ITransformObserver {
public:
    virtual void OnTransformChanged() = 0;

protected:
    ~ITransformObserver() = default;
};

// An object's place in space and in the hierarchy. World values are computed on demand and cached.
class Transform final : public Component {
public:
    const Vec3& GetLocalPosition() const { return m_Local.Position; }
    const Quat& GetLocalRotation() const { return m_Local.Rotation; }
    const Vec3& GetLocalScale() const { return m_Local.Scale; }
    Vec3 GetLocalEulerAngles() const { return ToEuler(m_Local.Rotation); }
    void SetLocalPosition(const Vec3& Position);
    void SetLocalRotation(const Quat& Rotation);
    void SetLocalScale(const Vec3& Scale);
    void SetLocalEulerAngles(const Vec3& Degrees) { SetLocalRotation(FromEuler(Degrees)); }
    // As the two setters one after the other, with one notification.
    void SetLocalPositionAndRotation(const Vec3& Position, const Quat& Rotation);

    Vec3 GetPosition() const {
        if (m_WorldState & PositionStale) {
            ComputePosition();
        }
        return m_World.Position;
    }
    Quat GetRotation() const { return GetTurn().Rotation; }
    // The product of the scales down the hierarchy, axis by axis: there is no shear.
    Vec3 GetScale() const { return GetTurn().Scale; }
    Vec3 GetEulerAngles() const { return ToEuler(GetRotation()); }
    void SetPosition(const Vec3& Position);
    void SetRotation(const Quat& Rotation);
    void SetEulerAngles(const Vec3& Degrees) { SetRotation(FromEuler(Degrees)); }
    void SetPositionAndRotation(const Vec3& Position, const Quat& Rotation);

    // The z and w of a world rotation about z alone, with the world scale, found without building the whole turn when
    // the rotation and the parent's turn about z alone. Z, W and Scale have GetRotation's and GetScale's bits, but for
    // the sign of a z or w that comes out zero. Nothing where either rotation turns about another axis too.
    struct FTurnAboutZ {
        float Z;
        float W;
        Vec3 Scale;
    };
    std::optional<FTurnAboutZ> GetTurnAboutZ() const;

    Vec3 GetRight() const { return Rotate(GetRotation(), Vec3(1, 0, 0)); }
    Vec3 GetUp() const { return Rotate(GetRotation(), Vec3(0, 1, 0)); }
    Vec3 GetForward() const { return Rotate(GetRotation(), Vec3(0, 0, 1)); }

    // A fresh placement that neither turns nor scales moves points by its position alone, without a call.
    Vec3 TransformPoint(const Vec3& Local) const {
        return IsMoveOnly() ? m_World.Position + Local : TransformPointFully(Local);
    }
    // An axis scaled to zero gives 0.
    Vec3 InverseTransformPoint(const Vec3& World) const {
        return IsMoveOnly() ? World - m_World.Position : InverseTransformPointFully(World);
    }

    void RotateLocal(const Vec3& Degrees);
    void RotateWorld(const Vec3& Degrees) { RotateWorld(FromEuler(Degrees)); }
    // Turns by Turn about the world's axes.
    void RotateWorld(const Quat& Turn);

    Transform* GetParent() const { return m_Parent; }
    // Becomes the last child. A parent inside its own subtree is refused with an error log.
    void SetParent(Transform* Parent, EKeep Keep = EKeep::World);
    // Copy the list before a loop that destroys or reparents children.
    const std::vector<Transform*>& GetChildren() const { return m_Children; }
    int GetChildCount() const { return static_cast<int>(m_Children.size()); }
    Transform& GetChild(int Index) const { return *m_Children.at(Index); }
    Transform* FindChild(std::string_view Name) const;
    // True for Ancestor itself too.
    bool IsUnder(const Transform& Ancestor) const;

    // Roots have no siblings: their index is 0 and cannot be changed.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int Index);
    void SetAsLastSibling();

    void AddObserver(ITransformObserver& Observer);
    void RemoveObserver(ITransformObserver& Observer);

private:
    friend class Object;
    friend class World;

    struct FPlacement {
        Vec3 Position{0};
        Quat Rotation = NoRotation;
        Vec3 Scale{1};
    };

    const FPlacement& GetWorld() const {
        GetPosition();
        return GetTurn();
    }
    // The world rotation and scale, which a move of the transform itself leaves as they are.
    const FPlacement& GetTurn() const {
        if (m_WorldState & (TurnStale | TurnUnread)) {
            ComputeTurn();
        }
        return m_World;
    }
    static bool TurnsAboutZ(const Quat& Rotation) { return AreZeros(Rotation.x, Rotation.y); }
    bool IsMoveOnly() const { return !(m_WorldState & (Stale | TurnUnread | Turned | Scaled)); }
    Vec3 TransformPointFully(const Vec3& Local) const;
    Vec3 InverseTransformPointFully(const Vec3& World) const;
    // The local values that give these world ones.
    void WriteLocalPositionAndRotation(const Vec3& Position, const Quat& Rotation);
    Vec3 ToLocalPosition(const Vec3& Position) const;
    Quat ToLocalRotation(const Quat& Rotation) const;
    // A world rotation in this transform's space.
    Quat ToInnerRotation(const Quat& Rotation) const;
    void ComputePosition() const;
    void ComputePositionFully() const;
    void ComputeTurn() const;
    // Whether a world rotation is its own local one and the world rotation computed from that, with the parent's turn
    // fresh: under no parent, or under one that does not turn, for a rotation that no rotation leaves as it is.
    bool IsOwnWorldRotation(const Quat& Rotation) const;
    // Sets a rotation of that kind as the local one, with the world turn written at once from the one read before.
    void SetOwnWorldRotation(const Quat& Rotation);
    // Which parts of the world placement are stale, and whether the observers have heard of it since a part was
    // last computed. A part that is computed reads the whole of the parent's placement, so a transform with a stale
    // part has a subtree that is stale throughout. Turned and Scaled say, of the world turn last computed, that its
    // rotation or scale is not none, for the shortcuts of TransformPoint and InverseTransformPoint. TurnUnread marks a
    // world turn written ahead of its first read: it counts as stale for the notifications and the descendants, and
    // reading it counts as computing it.
    enum EWorldState : std::uint8_t {
        PositionStale = 1,
        TurnStale = 2,
        Stale = 3,
        ObserversTold = 4,
        Turned = 8,
        Scaled = 16,
        TurnUnread = 32
    };

    void Invalidate(std::uint8_t Parts = Stale);
    void Spread(std::uint8_t Was);
    void SpreadToChildren(std::uint8_t Was);
    void TellObservers() const;
    void TellEachObserver() const;
    void Link(Transform* Parent);

    FPlacement m_Local;
    mutable FPlacement m_World;
    mutable std::uint8_t m_WorldState = 0;
    // Every child is stale in both parts with its observers told, so spreading to the children again changes nothing.
    // A child clears it when it computes a part; a new child arrives stale.
    mutable bool m_bChildrenStale = false;
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    std::vector<ITransformObserver*> m_Observers;
};

// The parts of Compose that the zeros of x and y leave: each zero product added to a nonzero sum leaves its bits.
// Reading it arms the next notification, as computing the turn would. Inline, for the physics steps that ask it of
// each box that moves alone.
inline std::optional<Transform::FTurnAboutZ> Transform::GetTurnAboutZ() const {
    if (!m_Parent || !(m_WorldState & TurnStale)) {
        const FPlacement& Turn = GetTurn();
        return TurnsAboutZ(Turn.Rotation) ? std::optional(FTurnAboutZ{Turn.Rotation.z, Turn.Rotation.w, Turn.Scale})
                                          : std::nullopt;
    }
    const FPlacement& Outer = m_Parent->GetWorld();
    const Quat& P = Outer.Rotation;
    const Quat& Q = m_Local.Rotation;
    if (!TurnsAboutZ(P) || !TurnsAboutZ(Q)) {
        return std::nullopt;
    }
    m_Parent->m_bChildrenStale = false;
    m_WorldState &= ~ObserversTold;
    return FTurnAboutZ{P.w * Q.z + P.z * Q.w, P.w * Q.w - P.z * Q.z, Outer.Scale * m_Local.Scale};
}

// The position under a root, or under a parent that only moves, is found inline, without a call.
inline void Transform::ComputePosition() const {
    m_WorldState &= ~(PositionStale | ObserversTold);
    if (!m_Parent) {
        m_World.Position = m_Local.Position;
        return;
    }
    m_Parent->m_bChildrenStale = false;
    if (!m_Parent->IsMoveOnly()) {
        ComputePositionFully();
        return;
    }
    m_World.Position = m_Parent->TransformPoint(m_Local.Position);
}

}  // namespace Engine
