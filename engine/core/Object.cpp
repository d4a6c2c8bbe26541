/*
 * Creates, finds, switches and destroys objects, which own their components and form a tree
 * through their transforms. The World takes ownership of new objects and is asked for each
 * destruction. Activity is cached in every object: SetActive changes the object's own flag, then
 * RefreshActivity spreads the outcome down the tree and refreshes the behaviours it touched.
 * Introduce registers behaviours in the list that this spreading and ListStayListeners walk.
 */
#include "engine/core/Object.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"

namespace Engine {

namespace {

constexpr std::size_t TypicalComponentCount = 4;

}  // namespace

Object::Object(std::string Name) : m_Name(std::move(Name)) {
    // Room for the few components that most objects have, which would otherwise be moved as each one comes.
    m_Components.reserve(TypicalComponentCount);
    // The transform is the first component, which the destructor's reverse order relies on to
    // destroy it last.
    m_Transform = &AddComponent<Transform>();
}

Object::~Object() {
    // Last added first, so every component can still reach the transform.
    while (!m_Components.empty()) {
        // Taken out of the list before it dies, so its destructor runs with a list that no longer
        // holds it.
        const std::unique_ptr<Component> Last = std::move(m_Components.back());
        m_Components.pop_back();
    }
}

Object& Object::Create(std::string Name, Transform* Parent) {
    Object& Created = World::Get().Adopt(std::unique_ptr<Object>(new Object(std::move(Name))));
    Created.GetTransform().SetParent(Parent, EKeep::Local);
    return Created;
}

Object& Object::Instantiate(const Template& Source, Transform* Parent) {
    Object& Root = Create(Source.GetName(), Parent);
    if (Source) {
        World::Get().Build([&] { Source.m_Build(Root); });
    }
    return Root;
}

void Object::Destroy(Object* Target) {
    if (Target) {
        World::Get().DestroyLater(*Target);
    }
}

void Object::DestroyImmediate(Object* Target) {
    if (Target) {
        World::Get().DestroyNow({Target});
    }
}

Object* Object::FindWithTag(std::string_view Tag) {
    return FindFirst([Tag](const Object& Each) { return Each.m_Tag == Tag; }, EInactive::Skip);
}

Object* Object::FindFirst(const FPredicate& Matches, EInactive Inactive) {
    for (const auto& Each : World::Get().GetObjects()) {
        // A dying object is not found, even when inactive ones are included.
        if (!Each->m_bDying && (Inactive == EInactive::Include || Each->m_bActiveInHierarchy) && Matches(*Each)) {
            return Each.get();
        }
    }
    return nullptr;
}

void Object::SetActive(bool bActive) {
    m_bActiveSelf = bActive;
    RefreshActivity();
}

void Object::DontDestroyOnLoad() {
    if (Object* Parent = GetParent()) {
        // Climbs to the root, so the flag is set there and not on this object.
        Parent->DontDestroyOnLoad();
    } else {
        m_bKeptOnLoad = true;
    }
}

Object* Object::GetParent() const {
    const Transform* Parent = m_Transform->GetParent();
    return Parent ? &Parent->GetObject() : nullptr;
}

// The object a search starts from is always looked at.
bool Object::VisitSubtree(const FPredicate& Visit, EInactive Inactive) const {
    if (!Visit(*this)) {
        return false;
    }
    for (const Transform* Child : m_Transform->GetChildren()) {
        const Object& Each = Child->GetObject();
        // An inactive child hides its whole subtree. Its own flag is enough, as inactive parents
        // below the start were already skipped. A false from Visit ends the entire search, not
        // just this branch.
        if ((Inactive == EInactive::Include || Each.m_bActiveSelf) && !Each.VisitSubtree(Visit, Inactive)) {
            return false;
        }
    }
    return true;
}

void Object::Attach(std::unique_ptr<Component> Added) {
    Added->m_Object = this;
    m_Components.push_back(std::move(Added));
}

void Object::Introduce(Behaviour& Added) {
    if (m_Behaviours.empty()) {
        m_Behaviours.reserve(TypicalComponentCount);
    }
    m_Behaviours.push_back(&Added);
    // The new behaviour may hear stay hooks, so the lists built by ListStayListeners no longer
    // hold.
    m_bStayListenersStale = true;
    World::Get().Introduce(Added);
}

// All flags change before any hook runs, so a hook never sees a half-switched hierarchy.
void Object::RefreshActivity() {
    // One stack for all nested calls: toggling an object allocates nothing.
    static std::vector<Behaviour*> Affected;
    // Entries below First belong to outer calls that are still walking them.
    const std::size_t First = Affected.size();
    const Object* Parent = GetParent();
    SpreadActivity(!Parent || Parent->m_bActiveInHierarchy, Affected);
    // Walks by index, as a hook that toggles another object can grow the vector and move its
    // memory. End is fixed beforehand, and a nested call cuts its own entries off again.
    for (std::size_t Index = First, End = Affected.size(); Index < End; ++Index) {
        Affected[Index]->Refresh();
    }
    Affected.resize(First);
}

void Object::SpreadActivity(bool bParentActive, std::vector<Behaviour*>& Affected) {
    const bool bActive = bParentActive && m_bActiveSelf && !m_bDying;
    // Without a change here, the children inherit nothing new and the walk stops. Activating an
    // object under an inactive parent ends here too.
    if (std::exchange(m_bActiveInHierarchy, bActive) == bActive) {
        return;
    }
    for (Behaviour* Each : m_Behaviours) {
        if (!bActive) {
            Each->StopAllRoutines();
        }
        Affected.push_back(Each);
    }
    for (const Transform* Child : m_Transform->GetChildren()) {
        Child->GetObject().SpreadActivity(bActive, Affected);
    }
}

void Object::ListStayListeners() {
    m_StayListeners.clear();
    const auto ListHearers = [this](std::uint8_t StayBit) {
        for (Behaviour* Each : m_Behaviours) {
            if (!(Each->m_UnusedHooks & StayBit)) {
                m_StayListeners.push_back(Each);
            }
        }
    };
    ListHearers(Behaviour::CollisionStayBit);
    // Collision listeners come before this index and trigger listeners from it on: two and one
    // give index 2 in a list of three. A behaviour that hears both is listed twice.
    m_TriggerStayFirst = static_cast<std::uint32_t>(m_StayListeners.size());
    ListHearers(Behaviour::TriggerStayBit);
    m_bStayListenersStale = false;
}

}  // namespace Engine
