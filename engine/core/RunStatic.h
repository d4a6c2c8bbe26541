#pragma once

#include <type_traits>
#include <utility>

namespace Engine {

// The list of all RunStatic values, which a Runtime resets when it begins and when it ends.
class RunStaticBase {
public:
    RunStaticBase(const RunStaticBase&) = delete;
    RunStaticBase& operator=(const RunStaticBase&) = delete;

    static void ResetAll();

protected:
    RunStaticBase();
    ~RunStaticBase() = default;

private:
    virtual void Reset() = 0;

    RunStaticBase* m_Next;
};

// Mutable static state that belongs to one run of the game, so nothing leaks from one Runtime to the next:
//     static inline RunStatic<bool> bRunning{false};
// Only for variables of static storage duration. A static Ref needs none: it reads as null after its run.
template <class T>
class RunStatic final : public RunStaticBase {
public:
    RunStatic() = default;
    explicit RunStatic(T Initial) : m_Initial(Initial), m_Value(std::move(Initial)) {}

    RunStatic& operator=(T Value) {
        m_Value = std::move(Value);
        return *this;
    }
    operator const T&() const { return m_Value; }
    T& operator*() { return m_Value; }
    T* operator->() { return &m_Value; }

private:
    void Reset() override {
        if constexpr (std::is_copy_assignable_v<T>) {
            m_Value = m_Initial;
        } else {
            m_Value = T{};
        }
    }

    T m_Initial{};
    T m_Value{};
};

}  // namespace Engine
