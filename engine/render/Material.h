#pragma once

#include "engine/core/Math.h"
#include "engine/render/PropertyBag.h"

#include <memory>
#include <string>

namespace Engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

// The named colours and vectors a surface is drawn with. Renderers share one through a MaterialPtr.
class Material {
public:
    explicit Material(std::string Name = {}) : m_Name(std::move(Name)) {}

    static MaterialPtr Create(std::string Name);
    // A new material with the name and properties of Source; a blank one for null.
    static MaterialPtr Copy(const MaterialPtr& Source);

    const std::string& GetName() const { return m_Name; }

    Color GetColor(NameId Property) const { return m_Colors.Get(Property); }
    bool HasColor(NameId Property) const { return m_Colors.Has(Property); }
    void SetColor(NameId Property, const Color& Value) { m_Colors.Set(Property, Value); }
    Vec4 GetVector(NameId Property) const { return m_Vectors.Get(Property); }
    void SetVector(NameId Property, const Vec4& Value) { m_Vectors.Set(Property, Value); }

private:
    std::string m_Name;
    PropertyBag<Color> m_Colors;
    PropertyBag<Vec4> m_Vectors;
};

}  // namespace Engine
