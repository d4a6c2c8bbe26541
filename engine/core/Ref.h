#pragma once

#include "engine/core/SmallPool.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

namespace Engine {

// A share in the flag that says whether something still exists. Main thread only.
class Liveness {
public:
    Liveness() = default;
    Liveness(const Liveness& Other) : m_Flag(Other.m_Flag) {
        if (m_Flag != &s_Nothing) {
            ++m_Flag->Shares;
        }
    }
    Liveness(Liveness&& Other) noexcept : m_Flag(std::exchange(Other.m_Flag, &s_Nothing)) {}
    Liveness& operator=(Liveness Other) noexcept {
        std::swap(m_Flag, Other.m_Flag);
        return *this;
    }
    ~Liveness() {
        if (m_Flag != &s_Nothing) {
            Release();
        }
    }

    bool IsAlive() const { return m_Flag->bAlive; }
    // True once the target is gone; false while it lives and when there never was one.
    bool HasExpired() const { return !m_Flag->bAlive && m_Flag != &s_Nothing; }
    bool operator==(const Liveness&) const = default;

private:
    friend class Referent;

    struct FFlag {
        static void* operator new(std::size_t Size) { return SmallPool::Allocate(Size); }
        static void operator delete(void* Memory, std::size_t Size) noexcept { SmallPool::Free(Memory, Size); }

        int Shares = 1;
        bool bAlive = true;
    };

    void Release();

    // The flag of no target: never alive, never shared, never freed. It spares every test of a Ref a null check.
    static FFlag s_Nothing;

    FFlag* m_Flag = &s_Nothing;
};

// Anything a Ref can point at: objects, components, services. Made with new, they come from the small pool.
class Referent {
public:
    Referent();
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;
    virtual ~Referent();

    static void* operator new(std::size_t Size) { return SmallPool::Allocate(Size); }
    static void* operator new(std::size_t Size, std::align_val_t Alignment) { return ::operator new(Size, Alignment); }
    // The destructor is virtual, so Size is that of the whole object.
    static void operator delete(void* Memory, std::size_t Size) noexcept { SmallPool::Free(Memory, Size); }
    static void operator delete(void* Memory, std::size_t Size, std::align_val_t Alignment) noexcept {
        ::operator delete(Memory, Size, Alignment);
    }

    const Liveness& GetLiveness() const { return m_Liveness; }
    bool IsAlive() const { return m_Liveness.IsAlive(); }
    // Moves whenever any Ref may have turned null, so that a holder of many can skip testing them.
    static std::uint64_t CountExpiries() { return s_Expiries; }

protected:
    // Makes every Ref read as null ahead of the memory being freed.
    void Expire();

private:
    static inline std::uint64_t s_Expiries = 0;

    Liveness m_Liveness;
};

// Reports the dereference of a null Ref and aborts.
[[noreturn]] void FailNullRef();

// The way to keep a reference to an object or component: it reads as null once its target is destroyed.
// T may be incomplete wherever the Ref is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* Target) : m_Target(Target), m_Liveness(Target ? Target->GetLiveness() : Liveness()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& Other) : Ref(Other.Get()) {}

    T* Get() const { return m_Liveness.IsAlive() ? m_Target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!m_Liveness.IsAlive()) [[unlikely]] {
            FailNullRef();
        }
        return *m_Target;
    }

private:
    T* m_Target = nullptr;
    Liveness m_Liveness;
};

}  // namespace Engine
