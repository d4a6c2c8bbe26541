#pragma once

#include "engine/core/Template.h"
#include "foundation/core/AManager.h"

#include <vector>

namespace Larkspur {

// A pool of one template that makes its copies on demand and keeps a limited number of idle ones.
class TemplatePool final : public AManager<TemplatePool> {
public:
    static constexpr std::size_t InitialCapacity = 80;
    static constexpr std::size_t MaxIdle = 120;

    // An active copy: the one returned last, or a new one.
    Engine::Object& Take();
    // Deactivates the copy, and destroys it when enough are idle. Returning one twice is refused with an error log.
    void Return(Engine::Object& Copy);

    Engine::Template PooledPrefab;

protected:
    void Start() override { m_Idle.reserve(InitialCapacity); }

private:
    std::vector<Engine::Ref<Engine::Object>> m_Idle;
};

}  // namespace Larkspur
