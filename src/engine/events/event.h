// A list of listeners, called in the order they subscribed.
//
// A dispatch runs over a snapshot: a listener added meanwhile waits for the next one, and one removed meanwhile is
// still called, unless its owner has been destroyed or asked to be. A subscription ends with its owner, so nobody
// needs to unsubscribe in a destructor. An event may be destroyed by one of its own listeners.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"

// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;

    // Listeners belong to one event: a copy starts without any, and an assignment keeps its own.
    EventBase(const EventBase&) {}
    // Keeping its own listeners, an event that is assigned itself does not change.
    EventBase& operator=(const EventBase&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)

    // Removes every subscription of `method` by `owner`.
    template <class Method>
    void RemoveListener(const Object* owner, Method method) {
        Remove(owner, KeyOf(method));
    }

    // Removes all that `owner` subscribed, lambdas included.
    void RemoveListeners(const Object* owner);
    void RemoveAllListeners();
    bool HasListeners() const;

protected:
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

    struct Listener {
        Lifetime owner;
        MethodKey method{};
        bool removed = false;

        bool IsOrphaned() const { return owner.IsSet() && !owner.IsAlive(); }
        bool ShouldHear() const { return !owner.IsSet() || (removed ? !owner.IsDoomed() : owner.IsAlive()); }
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, key.size());
        return key;
    }

    void Add(std::shared_ptr<Listener> listener);
    void TakeListeners(EventBase& other) { listeners = std::move(other.listeners); }
    std::shared_ptr<const Listeners> Snapshot() const { return listeners; }

private:
    void Remove(const Object* owner, const MethodKey& method);
    void RemoveIf(const std::function<bool(const Listener&)>& matches);

    // Shared with the dispatches in progress, and copied before a change while there are any.
    std::shared_ptr<Listeners> listeners;
};

// A listener takes either all of the arguments or none.
template <class... Args>
class Event : public EventBase {
public:
    // `call` is a method of `owner`, or a lambda that is safe to call for as long as `owner` lives.
    template <class Owner, class Call>
    void AddListener(Owner* owner, Call call) {
        if constexpr (!std::is_member_function_pointer_v<Call>) {
            Subscribe(owner, {}, std::move(call));
        } else if constexpr (std::is_invocable_v<Call, Owner*, Args&...>) {
            Subscribe(owner, KeyOf(call), [owner, call](Args&... args) { (owner->*call)(args...); });
        } else {
            Subscribe(owner, KeyOf(call), [owner, call] { (owner->*call)(); });
        }
    }

    // A listener without an owner stays as long as the event, so it must capture nothing that could go sooner.
    template <class Call>
    void AddListener(Call call) {
        Subscribe(nullptr, {}, std::move(call));
    }

    // Subscribes once however often it is called, moving the listener to the end.
    template <class Owner, class Method>
    void AddLazyListener(Owner* owner, Method method) {
        RemoveListener(owner, method);
        AddListener(owner, method);
    }

    // An exception from a listener ends the dispatch and reaches the caller.
    void Invoke(Args... args) const {
        Dispatch([&](const Callback& callback) { callback(args...); });
    }

    // How the engine raises events: an exception from a listener is logged, and the rest are still called.
    void InvokeGuarded(Args... args) const {
        Dispatch([&](const Callback& callback) { RunGuarded([&] { callback(args...); }); });
    }

    // Like `InvokeGuarded`, but each listener hears it only this once.
    void InvokeOnce(Args... args) {
        Event once;
        once.TakeListeners(*this);
        once.InvokeGuarded(args...);
    }

private:
    using Callback = std::function<void(Args&...)>;

    struct TypedListener : Listener {
        Callback callback;
    };

    template <class Call>
    void Subscribe(const Object* owner, const MethodKey& method, Call call) {
        auto listener = std::make_shared<TypedListener>();
        listener->owner = Lifetime(owner);
        listener->method = method;
        if constexpr (std::is_invocable_v<Call&, Args&...>) {
            listener->callback = std::move(call);
        } else {
            listener->callback = [call = std::move(call)](Args&...) mutable { call(); };
        }
        Add(std::move(listener));
    }

    template <class Visit>
    void Dispatch(const Visit& visit) const {
        const std::shared_ptr<const Listeners> snapshot = Snapshot();
        if (!snapshot) return;
        for (const std::shared_ptr<Listener>& listener : *snapshot) {
            if (listener->ShouldHear()) visit(static_cast<const TypedListener&>(*listener).callback);
        }
    }
};
