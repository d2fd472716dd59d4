// The result of something that arrives on a later frame. Copies share the one load.
//
//     const Load<Node> rig = Assets::InstantiateAsync(id, &socket);
//     rig.Then(this, [this](Node* loaded) { ... });   // or, in a sequence: co_await rig;
#pragma once

#include <memory>
#include <utility>

#include "engine/core/deliveries.h"
#include "engine/events/event.h"
#include "engine/sequences/sequence.h"

template <class T>
class Load {
public:
    // A load that is under way until someone calls `Complete`.
    Load() : state(std::make_shared<State>()) {}

    bool IsDone() const { return state->done; }

    // None while loading, after a failure, and once the object has been destroyed.
    T* Result() const { return state->result.Get(); }

    // `call` is a method of `owner` or a lambda, and takes the result or nothing. It never runs inside this call.
    template <class Owner, class Call>
    void Then(Owner* owner, Call call) const {
        state->onDone.AddListener(owner, std::move(call));
        if (state->done) PostForNextFrame(nullptr, [load = *this] { load.Announce(); });
    }

    // For whoever does the loading. None means failure.
    void Complete(T* result) const {
        state->result = result;
        state->done = true;
        Announce();
    }

    Wait operator co_await() const {
        return Wait([load = *this] { return load.IsDone(); });
    }

private:
    struct State {
        bool done = false;
        Ref<T> result;
        Event<T*> onDone;
    };

    void Announce() const { state->onDone.InvokeOnce(Result()); }

    std::shared_ptr<State> state;
};
