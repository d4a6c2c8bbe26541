#pragma once

#include "engine/core/PoolAllocator.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// One callback's membership of an event. Safe to keep after the event is gone.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<bool> bConnected) : m_bConnected(std::move(bConnected)) {}

    void Disconnect() {
        if (const auto bConnected = m_bConnected.lock()) {
            *bConnected = false;
        }
    }

private:
    std::weak_ptr<bool> m_bConnected;
};

// A connection that ends when it is destroyed or replaced.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection Held) : m_Held(std::move(Held)) {}
    ScopedConnection(ScopedConnection&&) noexcept = default;
    ScopedConnection& operator=(ScopedConnection&& Other) noexcept {
        Disconnect();
        m_Held = std::move(Other.m_Held);
        return *this;
    }
    ~ScopedConnection() { Disconnect(); }

    void Disconnect() { m_Held.Disconnect(); }

private:
    Connection m_Held;
};

// A list of callbacks, called in the order they were added. Raising walks a snapshot and allocates nothing:
// a callback added meanwhile waits for the next raise, one removed meanwhile is skipped. Main thread only, as its
// slots come from the small pool.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Connection Add(Callback Function) { return Append({}, std::move(Function)); }

    // A callback with an owner leaves the list by itself when the owner is destroyed.
    Connection Add(const Referent* Owner, Callback Function) {
        return Append(Owner->GetLiveness(), std::move(Function));
    }

    template <class TOwner, class TBase, class... TParams>
    Connection Add(TOwner* Owner, void (TBase::*Method)(TParams...)) {
        return Add(Owner, [Owner, Method](Args... Values) { (Owner->*Method)(Values...); });
    }

    // Removes every callback added with this owner.
    void Remove(const Referent* Owner) {
        if (!m_Slots) {
            return;
        }
        for (const auto& Slot : *m_Slots) {
            if (Slot->Owner == Owner->GetLiveness()) {
                Slot->bConnected = false;
            }
        }
    }

    void Raise(Args... Values) const {
        const auto Snapshot = m_Slots;
        if (!Snapshot) {
            return;
        }
        for (const auto& Slot : *Snapshot) {
            if (Slot->IsLive()) {
                Slot->Function(Values...);
            }
        }
    }

private:
    struct FSlot {
        Callback Function;
        Liveness Owner;
        bool bConnected = true;

        bool IsLive() const { return bConnected && !Owner.HasExpired(); }
    };
    using FSlots = std::vector<std::shared_ptr<FSlot>, PoolAllocator<std::shared_ptr<FSlot>>>;

    Connection Append(Liveness Owner, Callback Function) {
        if (m_Slots.use_count() != 1) {
            const PoolAllocator<FSlots> Pool;
            m_Slots = m_Slots ? std::allocate_shared<FSlots>(Pool, *m_Slots) : std::allocate_shared<FSlots>(Pool);
        }
        std::erase_if(*m_Slots, [](const auto& Slot) { return !Slot->IsLive(); });
        const auto Slot =
            std::allocate_shared<FSlot>(PoolAllocator<FSlot>(), FSlot{std::move(Function), std::move(Owner)});
        m_Slots->push_back(Slot);
        return Connection(std::shared_ptr<bool>(Slot, &Slot->bConnected));
    }

    std::shared_ptr<FSlots> m_Slots;
};

}  // namespace Engine
