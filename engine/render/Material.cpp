/*
 * Builds shared materials; a copy has its own name and properties, so later edits leave the source
 * alone.
 */
#include "engine/render/Material.h"

namespace Engine {

MaterialPtr Material::Create(std::string Name) {
    return std::make_shared<Material>(std::move(Name));
}

MaterialPtr Material::Copy(const MaterialPtr& Source) {
    return Source ? std::make_shared<Material>(*Source) : std::make_shared<Material>();
}

}  // namespace Engine
