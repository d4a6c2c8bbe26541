/*
 * Converts points between world, viewport and screen through one cached projection. The placement
 * is read again after the transform reports a change, while lens and screen size are compared on
 * each use. A new revision is given only when some bits differ.
 */
#include "engine/render/Camera.h"

#include "engine/core/PortableMath.h"

#include <glm/ext/quaternion_common.hpp>

#include <cmath>

namespace Engine {
namespace {

constexpr float MinFieldOfView = 1;
constexpr float MaxFieldOfView = 179;

}  // namespace

Ref<Camera> Camera::s_Main;

Camera* Camera::FindMain() {
    const Object* Tagged = Object::FindWithTag(MainTag);
    s_Main = Tagged ? Tagged->GetComponent<Camera>() : nullptr;
    return s_Main;
}

void Camera::SetFieldOfView(float Degrees) {
    Degrees = Clamp(Degrees, MinFieldOfView, MaxFieldOfView);
    if (Degrees != m_FieldOfView) {
        m_FieldOfView = Degrees;
        // Kept so that projecting needs no trigonometry; 60 degrees gives about 0.577.
        m_TanHalfFieldOfView = Tan(Degrees * Deg2Rad / 2);
    }
}

float Camera::GetAspect() const {
    const Vec2 Size = GetScreenSize();
    return Size.x / Size.y;
}

Vec3 Camera::WorldToViewportPoint(const Vec3& World) const {
    const FCameraProjection& Projection = GetProjection();
    return Projection.ViewToViewport(Projection.WorldToView(World));
}

Vec3 Camera::WorldToScreenPoint(const Vec3& World) const {
    return GetProjection().WorldToScreen(World);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& Screen) const {
    const Vec2 FromCenter = Vec2(Screen) / GetScreenSize() - FCameraProjection::ViewportCenter;
    // On a 200 by 100 screen, pixel (150, 50) lies (0.25, 0) from the center; doubled, that is
    // half of the half width at this depth.
    const Vec3 Local(FromCenter * 2.f * GetProjection().GetHalfExtents(Screen.z), Screen.z);
    return GetTransform().GetPosition() + GetTransform().GetRotation() * Local;
}

FRay Camera::ScreenPointToRay(Vec2 Screen) const {
    const Vec3 Origin = ScreenToWorldPoint({Screen, NearClipPlane});
    // Two depths under one pixel give the direction for both lenses: rays fan out in perspective
    // and run parallel in an orthographic view.
    return {Origin, Normalized(ScreenToWorldPoint({Screen, FarClipPlane}) - Origin)};
}

// Components go before their object's transform.
Camera::~Camera() {
    if (m_Watch.bWatching) {
        // The watch is a member of this camera, so the transform must forget it first.
        GetTransform().RemoveObserver(m_Watch);
    }
}

void Camera::ReadPlacement() const {
    if (!m_Watch.bWatching) {
        // The object, and so the transform, is known only once the camera has been added to it.
        GetTransform().AddObserver(m_Watch);
        m_Watch.bWatching = true;
    }
    const Transform& Own = GetTransform();
    const Vec3 Eye = Own.GetPosition();
    // The conjugate of a unit rotation is its inverse.
    const Quat ToView = glm::conjugate(Own.GetRotation());
    m_Watch.bStale = false;
    // A transform that moved and came back to the same bits keeps its revision.
    if (!IsSameBits(m_Projection.Eye, Eye) || !IsSameBits(m_Projection.ToView, ToView)) {
        m_Projection.Eye = Eye;
        m_Projection.ToView = ToView;
        Revise();
    }
}

void Camera::ReadLens(Vec2 ScreenSize) const {
    m_Projection.ScreenSize = ScreenSize;
    m_Projection.TanHalfFieldOfView = m_TanHalfFieldOfView;
    m_Projection.OrthographicSize = OrthographicSize;
    m_Projection.bOrthographic = bOrthographic;
    Revise();
}

}  // namespace Engine
