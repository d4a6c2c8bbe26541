/*
 * Copies the shared material on the first request for an own one, then reuses it until SetMaterial
 * replaces it.
 */
#include "engine/render/Renderer.h"

namespace Engine {

Material& Renderer::GetMaterial() {
    if (!m_bOwnsMaterial) {
        m_Material = Material::Copy(m_Material);
        m_bOwnsMaterial = true;
    }
    return *m_Material;
}

void Renderer::SetMaterial(MaterialPtr Shared) {
    m_Material = std::move(Shared);
    m_bOwnsMaterial = false;
}

}  // namespace Engine
