#pragma once

#include "engine/draw/DrawListBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Shape.h"

#include <glm/mat4x4.hpp>

namespace Engine {

class ParticleSystem;
class Renderer;

// Draws the world's plain shapes through a camera: chequered floors, boxes lit face by face, upright rounded bodies
// with a face and a shadow, balls, and particles as small squares.
class ShapeDrawer {
public:
    // The world's up, where the camera looks from: shapes stand on the x/y plane and rise towards negative z.
    static constexpr Vec3 Up{0, 0, -1};
    // The depth in front of the eye where drawing starts.
    static constexpr float Near = 0.05f;

    void Begin(const FCameraProjection& Projection, DrawListBuilder& Out);

    // The exact placement of a point of Place's space in the world, through every scale and turn above it.
    static glm::mat4 GetLocalToWorld(const Transform& Place);

    void DrawShape(const Renderer& Shown, const glm::mat4& ToWorld);
    void DrawParticles(const ParticleSystem& Effect);

    // Pixels per world unit at a depth.
    float GetPixelsPerUnit(float Depth) const;
    // False when the point lies behind the near plane. Inline, as every corner of a frame's shapes goes through it.
    bool Project(const Vec3& World, Vec2& Screen) const;

private:
    // A point in the camera's space and, when it lies in front of the near plane, on the screen.
    struct FViewPoint {
        Vec3 View;
        Vec2 Screen;
    };

    FViewPoint ToViewPoint(const Vec3& World) const;
    void DrawTiles(const Renderer& Floor, const glm::mat4& ToWorld);
    void DrawBox(const FShape& Shape, const glm::mat4& ToWorld, Color Tint);
    void DrawCapsule(const FShape& Shape, const glm::mat4& ToWorld, Color Tint);
    void DrawSphere(const FShape& Shape, const glm::mat4& ToWorld, Color Tint);
    void DrawShadow(const Vec3& Ground, float Radius);
    void DrawFace(const Vec3& Front, const Vec3& Head, float Radius);
    // The polygon seen of a quad, cut at the near plane.
    void DrawViewQuad(const FViewPoint (&Corners)[4], Color Tint);

    FCameraProjection m_Projection;
    // The camera's position and viewing direction in the world.
    Vec3 m_Eye{0};
    Vec3 m_Forward{0, 0, 1};
    DrawListBuilder* m_Out = nullptr;
};

inline bool ShapeDrawer::Project(const Vec3& World, Vec2& Screen) const {
    const Vec3 View = m_Projection.WorldToView(World);
    if (View.z < Near) {
        return false;
    }
    Screen = Vec2(m_Projection.ViewToScreen(View));
    return true;
}

}  // namespace Engine
