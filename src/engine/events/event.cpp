#include "engine/events/event.h"

#include <algorithm>

void EventBase::RemoveListeners(const Object* owner) {
    const Lifetime lifetime(owner);
    RemoveIf([&](const Listener& listener) { return listener.owner == lifetime; });
}

void EventBase::RemoveAllListeners() {
    RemoveIf([](const Listener&) { return true; });
}

bool EventBase::HasListeners() const {
    return listeners && !std::ranges::all_of(*listeners, &Listener::IsOrphaned);
}

void EventBase::Add(std::shared_ptr<Listener> listener) {
    // Drops the listeners of dead owners, so that a long-lived event does not grow for ever.
    RemoveIf([](const Listener&) { return false; });
    if (!listeners) listeners = std::make_shared<Listeners>();
    listeners->push_back(std::move(listener));
}

void EventBase::Remove(const Object* owner, const MethodKey& method) {
    const Lifetime lifetime(owner);
    RemoveIf([&](const Listener& listener) { return listener.owner == lifetime && listener.method == method; });
}

void EventBase::RemoveIf(const std::function<bool(const Listener&)>& matches) {
    if (!listeners) return;
    if (listeners.use_count() > 1) listeners = std::make_shared<Listeners>(*listeners);
    std::erase_if(*listeners, [&](const std::shared_ptr<Listener>& listener) {
        listener->removed = listener->IsOrphaned() || matches(*listener);
        return listener->removed;
    });
}
