/*
 * Builds a quad sized to the camera's view and hangs it under the camera's object, so it follows
 * every move and turn. The size is worked out once per call from the far clip distance, the field
 * of view or orthographic size, and the aspect; later changes to these do not resize it.
 */
#include "foundation/components/CameraBGPlane.h"

#include "engine/core/Log.h"
#include "engine/core/PortableMath.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace Larkspur {

using namespace Engine;

namespace {

constexpr Vec2 SecondTextureTiling{2.8f, 2};

// The mesh lies one unit in front of its object, and so one unit inside the far clip distance.
constexpr float MeshDepth = 1;
constexpr float FarClipMargin = 1;

// Each corner carries one colour channel, for the shader to blend.
Mesh MakeQuad(float HalfWidth, float HalfHeight) {
    return {.Vertices = {{-HalfWidth, HalfHeight, MeshDepth},
                         {HalfWidth, HalfHeight, MeshDepth},
                         {-HalfWidth, -HalfHeight, MeshDepth},
                         {HalfWidth, -HalfHeight, MeshDepth}},
            .Colors = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},
            .UV = {{0, 1}, {1, 1}, {0, 0}, {1, 0}},
            .Triangles = {0, 1, 2, 1, 3, 2}};
}

}  // namespace

void CameraBGPlane::CreatePlane() {
    const Camera* View = GetComponent<Camera>();
    if (!View) {
        Log::Error("[ERROR] CameraGradientBackground must be attached to the Camera!");
        return;
    }
    const float Distance = View->FarClipPlane - FarClipMargin;
    // Half the vertical extent. With a far clip of 101 and a 60 degree view it is 100 * tan(30),
    // about 57.7; an orthographic size is used as it is.
    const float HalfHeight = bOrtho ? View->OrthographicSize : Distance * Tan(View->GetFieldOfView() * Deg2Rad / 2);

    // A copy, so that the tiling set below stays out of BGPlaneMat.
    const MaterialPtr Look = Material::Copy(BGPlaneMat);
    // The horizontal tiling grows with the aspect, keeping the pattern's proportions: an aspect of
    // 2 gives 5.6 by 2.
    Look->SetVector("_SecondTextureUV", {View->GetAspect() * SecondTextureTiling.x, SecondTextureTiling.y, 0, 0});

    Object& Plane = Object::Create("Gradient Plane", &GetTransform());
    Plane.AddComponent<MeshFilter>().SharedMesh =
        std::make_shared<Mesh>(MakeQuad(HalfHeight * View->GetAspect(), HalfHeight));
    Plane.AddComponent<MeshRenderer>(Look);
    Plane.GetTransform().SetLocalPosition({0, 0, Distance - MeshDepth});
    if (Scale > 0) {
        Plane.GetTransform().SetLocalScale(Vec3(Scale));
    }
}

}  // namespace Larkspur
