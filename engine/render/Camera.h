#pragma once

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <cstdint>

namespace Engine {

struct FRay {
    Vec3 Origin{0};
    Vec3 Direction{0, 0, 1};  // of length 1
};

// A camera's projection as it stands, for projecting many points at once.
struct FCameraProjection {
    static constexpr Vec2 ViewportCenter{0.5f, 0.5f};

    Vec3 Eye{0};
    // Turns world directions into the camera's own, where z is the depth.
    Quat ToView = NoRotation;
    Vec2 ScreenSize{1};
    float TanHalfFieldOfView = 0.57735026f;
    float OrthographicSize = 5;
    bool bOrthographic = false;
    // Changes whenever a value above does, and no two cameras share one: a projection that has kept its revision
    // projects every point to the same bits.
    std::uint64_t Revision = 0;

    Vec3 WorldToView(const Vec3& World) const { return ToView * (World - Eye); }
    Vec3 ViewToViewport(const Vec3& View) const;
    Vec3 ViewToScreen(const Vec3& View) const { return ViewToViewport(View) * Vec3(ScreenSize, 1); }
    Vec3 WorldToScreen(const Vec3& World) const { return ViewToScreen(WorldToView(World)); }
    // Half the width and height of the view at a depth, in world units.
    Vec2 GetHalfExtents(float Depth) const;
};

// Inline, as every projection of a frame goes through them.
inline Vec3 FCameraProjection::ViewToViewport(const Vec3& View) const {
    const Vec2 HalfExtents = GetHalfExtents(View.z);
    if (HalfExtents.y == 0) {
        // A point level with the eye has no projection; the corner counts as off screen.
        return {0, 0, View.z};
    }
    return {ViewportCenter + Vec2(View) / (2.f * HalfExtents), View.z};
}

inline Vec2 FCameraProjection::GetHalfExtents(float Depth) const {
    const float HalfHeight = bOrthographic ? OrthographicSize : Depth * TanHalfFieldOfView;
    return {HalfHeight * (ScreenSize.x / ScreenSize.y), HalfHeight};
}

// Projects between the world and the screen, looking along its transform's forward axis.
// Screen points are pixels and viewport points run from 0 to 1, both from the lower left corner;
// the z of either is the depth in front of the camera, negative behind it.
class Camera final : public Component {
public:
    ~Camera() override;

    static constexpr const char* MainTag = "MainCamera";

    // The camera of the first active object tagged MainTag, or null. Inline while that camera stays active.
    static Camera* Main() {
        if (s_Main && s_Main->GetObject().IsActiveInHierarchy()) [[likely]] {
            return s_Main;
        }
        return FindMain();
    }

    bool bOrthographic = false;
    // Half the height of the orthographic view, in world units.
    float OrthographicSize = 5;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000;

    // Vertical, in degrees; held between 1 and 179.
    float GetFieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float Degrees);
    // The screen's width over its height.
    float GetAspect() const;

    Vec3 WorldToViewportPoint(const Vec3& World) const;
    Vec3 WorldToScreenPoint(const Vec3& World) const;
    Vec3 ScreenToWorldPoint(const Vec3& Screen) const;
    // Starts on the near plane.
    FRay ScreenPointToRay(Vec2 Screen) const;

    // Valid until the camera or the screen changes. Inline, for the many projections of a frame.
    const FCameraProjection& GetProjection() const {
        if (m_Watch.bStale) {
            ReadPlacement();
        }
        const Vec2 ScreenSize = GetScreenSize();
        if (!IsSameBits(m_Projection.ScreenSize, ScreenSize) ||
            !IsSameBits(m_Projection.TanHalfFieldOfView, m_TanHalfFieldOfView) ||
            !IsSameBits(m_Projection.OrthographicSize, OrthographicSize) || m_Projection.bOrthographic != bOrthographic)
            [[unlikely]] {
            ReadLens(ScreenSize);
        }
        return m_Projection;
    }

private:
    static Camera* FindMain();
    // Never empty, so that it can be divided by.
    static Vec2 GetScreenSize() { return glm::max(Application::GetScreenSize(), 1.f); }
    void ReadPlacement() const;
    void ReadLens(Vec2 ScreenSize) const;
    void Revise() const { m_Projection.Revision = ++LastRevision; }

    static inline std::uint64_t LastRevision = 0;
    // The camera that Main found last.
    static Ref<Camera> s_Main;

    // Told by the camera's transform that it may have moved.
    struct FPlacementWatch final : ITransformObserver {
        bool bStale = true;
        bool bWatching = false;
        void OnTransformChanged() override { bStale = true; }
    };

    float m_FieldOfView = 60;
    float m_TanHalfFieldOfView = 0.57735026f;
    // The placement in it is read again only after the transform has moved.
    mutable FCameraProjection m_Projection;
    mutable FPlacementWatch m_Watch;
};

}  // namespace Engine
