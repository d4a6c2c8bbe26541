#pragma once

#include <functional>
#include <string>

namespace Engine {

class Object;

// A recipe for an object: Object::Instantiate makes a root of this name and lets the builder fill it in.
// A default-constructed template is "none".
class Template {
public:
    using Builder = std::function<void(Object& Root)>;

    Template() = default;
    Template(std::string Name, Builder Build) : m_Name(std::move(Name)), m_Build(std::move(Build)) {}

    const std::string& GetName() const { return m_Name; }
    explicit operator bool() const { return static_cast<bool>(m_Build); }

private:
    friend class Object;

    std::string m_Name;
    Builder m_Build;
};

}  // namespace Engine
