#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Shape.h"

namespace Engine {

// Shows its object with a material, which other renderers may share.
class Renderer : public Component {
public:
    explicit Renderer(MaterialPtr Shared = nullptr) : m_Material(std::move(Shared)) {}

    // The material in use, or null. Changing it changes every renderer that shares it.
    const MaterialPtr& GetSharedMaterial() const { return m_Material; }
    // This renderer's own instance, copied from the shared material on first use.
    Material& GetMaterial();
    void SetMaterial(MaterialPtr Shared);

    bool bEnabled = true;
    // How it is drawn; a renderer without a shape shows nothing.
    FShape Shape;
    // Shapes that share an anchor are drawn by its distance from the viewer, then from the bottom up, so that a stack
    // of parts shows whole. Without one a shape is ordered by where it stands itself.
    Ref<Transform> SortingAnchor;

private:
    MaterialPtr m_Material;
    bool m_bOwnsMaterial = false;
};

class MeshRenderer final : public Renderer {
public:
    using Renderer::Renderer;
};

class SkinnedMeshRenderer final : public Renderer {
public:
    using Renderer::Renderer;
};

}  // namespace Engine
