#pragma once

#include "engine/core/Cancellation.h"
#include "engine/core/PoolAllocator.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

class Behaviour;
class Component;
class Template;
class Transform;

// Whether a search also looks at objects that are switched off, and at their children.
enum class EInactive { Skip, Include };

// A node of the scene: a name, a transform and components. The scene owns it; keep it in a Ref.
// A destroyed object reads as null through every Ref at once, but its memory lasts to the end of the frame.
class Object final : public Referent {
public:
    ~Object() override;

    // An empty, active object with identity local values.
    static Object& Create(std::string Name, Transform* Parent = nullptr);
    // Builds the template under Parent, then runs Awake and OnEnable of what it built.
    static Object& Instantiate(const Template& Source, Transform* Parent = nullptr);

    // Both take null or an already destroyed object, and destroy the children too.
    static void Destroy(Object* Target);  // at the end of the frame
    static void DestroyImmediate(Object* Target);

    // The first active object with the tag, in creation order.
    static Object* FindWithTag(std::string_view Tag);
    template <class T>
    static T* FindFirstOfType(EInactive Inactive = EInactive::Skip) {
        const Object* Found = FindFirst([](const Object& Each) { return Each.GetComponent<T>() != nullptr; }, Inactive);
        return Found ? Found->GetComponent<T>() : nullptr;
    }

    const std::string& GetName() const { return m_Name; }
    void SetName(std::string Name) { m_Name = std::move(Name); }
    const std::string& GetTag() const { return m_Tag; }
    void SetTag(std::string Tag) { m_Tag = std::move(Tag); }
    // 0 to 31. Colliders read it when they are enabled.
    int GetLayer() const { return m_Layer; }
    void SetLayer(int Layer) { m_Layer = Layer; }
    Transform& GetTransform() const { return *m_Transform; }

    bool IsActiveSelf() const { return m_bActiveSelf; }
    bool IsActiveInHierarchy() const { return m_bActiveInHierarchy; }
    // Runs Awake, OnEnable or OnDisable down the hierarchy before it returns.
    void SetActive(bool bActive);

    // Keeps this object's root, with all its children, across scene loads.
    void DontDestroyOnLoad();

    // Cancelled when the object is destroyed.
    CancellationToken GetDestroyToken() const { return CancellationToken(*this); }

    // Runs Awake and OnEnable before it returns, except inside a scene or template builder: there they wait
    // until the builder has finished, so the builder can fill in the component's fields first.
    template <class T, class... TArgs>
    T& AddComponent(TArgs&&... Args) {
        auto Owned = std::make_unique<T>(std::forward<TArgs>(Args)...);
        T& Added = *Owned;
        Attach(std::move(Owned));
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            Introduce(Added);
        }
        return Added;
    }

    // T may be a base class or an interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& Each : m_Components) {
            if (T* Match = As<T>(Each.get())) {
                return Match;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> Found;
        AppendComponents(Found);
        return Found;
    }

    // Searches this object, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(EInactive Inactive = EInactive::Skip) const {
        T* Found = nullptr;
        VisitSubtree([&](const Object& Each) { return (Found = Each.GetComponent<T>()) == nullptr; }, Inactive);
        return Found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(EInactive Inactive = EInactive::Skip) const {
        std::vector<T*> Found;
        VisitSubtree(
            [&](const Object& Each) {
                Each.AppendComponents(Found);
                return true;
            },
            Inactive);
        return Found;
    }

    // Searches this object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* Each = this; Each; Each = Each->GetParent()) {
            if (T* Found = Each->GetComponent<T>()) {
                return Found;
            }
        }
        return nullptr;
    }

    Object* GetParent() const;
    // In the order they were added. Walk it by index: a hook may add more.
    const std::vector<Behaviour*>& GetBehaviours() const { return m_Behaviours; }
    // Those of the behaviours, in order, whose stay hook of the kind is not known to be unused. Kept between calls and
    // listed anew once a behaviour has come or a stay hook has been found unused, so a hook that adds a behaviour
    // leaves the span as it was: the newcomer is only in GetBehaviours().
    std::span<Behaviour* const> GetStayListeners(bool bTrigger) {
        if (m_bStayListenersStale) {
            ListStayListeners();
        }
        const auto Split = m_StayListeners.begin() + m_TriggerStayFirst;
        return bTrigger ? std::span(Split, m_StayListeners.end()) : std::span(m_StayListeners.begin(), Split);
    }

private:
    friend class Behaviour;
    friend class Transform;
    friend class World;

    using FPredicate = std::function<bool(const Object&)>;

    explicit Object(std::string Name);

    // The dynamic types found not to be a T, as a dynamic_cast that fails walks the whole class tree each time.
    // Main thread only, as every object is.
    template <class T, class TComponent>
    struct FKnownMisses {
        static inline std::array<const std::type_info*, 16> Types{};
        static inline std::size_t Next = 0;
    };

    template <class T, class TComponent>
    static T* As(TComponent* Candidate) {
        const std::type_info* Type = &typeid(*Candidate);
        if constexpr (std::is_final_v<T>) {
            // One binary holds one type_info per type, so comparing addresses is exact.
            return Type == &typeid(T) ? static_cast<T*>(Candidate) : nullptr;
        } else {
            using FMisses = FKnownMisses<T, TComponent>;
            if (std::ranges::find(FMisses::Types, Type) != FMisses::Types.end()) {
                return nullptr;
            }
            T* Found = dynamic_cast<T*>(Candidate);
            if (!Found) {
                FMisses::Types[FMisses::Next] = Type;
                FMisses::Next = (FMisses::Next + 1) % FMisses::Types.size();
            }
            return Found;
        }
    }

    template <class T>
    void AppendComponents(std::vector<T*>& Found) const {
        for (const auto& Each : m_Components) {
            if (T* Match = As<T>(Each.get())) {
                Found.push_back(Match);
            }
        }
    }

    static Object* FindFirst(const FPredicate& Matches, EInactive Inactive);
    // Stops, and returns false, as soon as Visit returns false.
    bool VisitSubtree(const FPredicate& Visit, EInactive Inactive) const;
    void Attach(std::unique_ptr<Component> Added);
    void Introduce(Behaviour& Added);
    void RefreshActivity();
    void SpreadActivity(bool bParentActive, std::vector<Behaviour*>& Affected);
    void ListStayListeners();

    std::string m_Name;
    std::string m_Tag;
    int m_Layer = 0;
    bool m_bActiveSelf = true;
    bool m_bActiveInHierarchy = true;
    bool m_bKeptOnLoad = false;
    bool m_bDying = false;
    Transform* m_Transform = nullptr;
    std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>> m_Components;
    std::vector<Behaviour*> m_Behaviours;
    // Made by GetStayListeners: those that hear collision stays, then from m_TriggerStayFirst on those that hear
    // trigger stays.
    std::vector<Behaviour*> m_StayListeners;
    std::uint32_t m_TriggerStayFirst = 0;
    bool m_bStayListenersStale = true;
};

}  // namespace Engine
