#include "foundation/pool/TemplatePool.h"

#include <algorithm>

namespace Larkspur {

using namespace Engine;

Object& TemplatePool::Take() {
    Object* Copy = nullptr;
    while (!Copy && !m_Idle.empty()) {
        Copy = m_Idle.back();
        m_Idle.pop_back();
    }
    Object& Taken = Copy ? *Copy : Object::Instantiate(PooledPrefab);
    Taken.SetActive(true);
    return Taken;
}

void TemplatePool::Return(Object& Copy) {
    if (std::ranges::find(m_Idle, &Copy, &Ref<Object>::Get) != m_Idle.end()) {
        Log::Error("The object is already back in its pool.", &Copy);
        return;
    }
    Copy.SetActive(false);
    if (m_Idle.size() < MaxIdle) {
        m_Idle.emplace_back(&Copy);
    } else {
        Object::Destroy(&Copy);
    }
}

}  // namespace Larkspur
