#include "engine/render/Camera.h"

#include "engine/core/Application.h"
#include "engine/core/PortableMath.h"
#include "engine/core/Transform.h"

#include <glm/ext/quaternion_common.hpp>

#include <cmath>

namespace Engine {
namespace {

constexpr float MinFieldOfView = 1;
constexpr float MaxFieldOfView = 179;
constexpr Vec2 ViewportCenter{0.5f, 0.5f};

// Never empty, so that it can be divided by.
Vec2 ScreenSize() {
    return glm::max(Vec2(*Application::ScreenWidth, *Application::ScreenHeight), 1.f);
}

}  // namespace

Camera* Camera::Main() {
    static Ref<Camera> Cached;
    if (!Cached || !Cached->GetObject().IsActiveInHierarchy()) {
        const Object* Tagged = Object::FindWithTag(MainTag);
        Cached = Tagged ? Tagged->GetComponent<Camera>() : nullptr;
    }
    return Cached;
}

void Camera::SetFieldOfView(float Degrees) {
    Degrees = Clamp(Degrees, MinFieldOfView, MaxFieldOfView);
    if (Degrees != m_FieldOfView) {
        m_FieldOfView = Degrees;
        m_TanHalfFieldOfView = Tan(Degrees * Deg2Rad / 2);
    }
}

float Camera::GetAspect() const {
    const Vec2 Size = ScreenSize();
    return Size.x / Size.y;
}

Vec3 Camera::WorldToViewportPoint(const Vec3& World) const {
    const Transform& Eye = GetTransform();
    const Vec3 Local = glm::conjugate(Eye.GetRotation()) * (World - Eye.GetPosition());
    const Vec2 HalfExtents = GetHalfExtents(Local.z);
    if (HalfExtents.y == 0) {
        // A point level with the eye has no projection; the corner counts as off screen.
        return {0, 0, Local.z};
    }
    return {ViewportCenter + Vec2(Local) / (2.f * HalfExtents), Local.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& World) const {
    return WorldToViewportPoint(World) * Vec3(ScreenSize(), 1);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& Screen) const {
    const Vec2 FromCenter = Vec2(Screen) / ScreenSize() - ViewportCenter;
    const Vec3 Local(FromCenter * 2.f * GetHalfExtents(Screen.z), Screen.z);
    return GetTransform().GetPosition() + GetTransform().GetRotation() * Local;
}

FRay Camera::ScreenPointToRay(Vec2 Screen) const {
    const Vec3 Origin = ScreenToWorldPoint({Screen, NearClipPlane});
    return {Origin, Normalized(ScreenToWorldPoint({Screen, FarClipPlane}) - Origin)};
}

Vec2 Camera::GetHalfExtents(float Depth) const {
    const float HalfHeight = bOrthographic ? OrthographicSize : Depth * m_TanHalfFieldOfView;
    return {HalfHeight * GetAspect(), HalfHeight};
}

}  // namespace Engine
