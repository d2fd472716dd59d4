// What one place shows of the figures and heads it loads: only what it asked for last. A load that arrives after the
// place asked again, let go or ended is destroyed as it arrives, and nobody hears of it.
//
//     figure.Start(InstantiateAsyncCharacter(unit, 1, seat, 0), *this, [this](Character* loaded) { ... });
//     figure.Drop(); // when the widget is hidden
#pragma once

#include <memory>
#include <utility>

#include "engine/assets/load.h"
#include "engine/scene/node.h"

template <class T>
class LatestLoad {
public:
    LatestLoad() = default;
    // What the other showed and loads is this one's now; the other starts empty, as a new one does.
    LatestLoad(LatestLoad&&) noexcept = default;
    // What this one loaded before is let go of as when it ends.
    LatestLoad& operator=(LatestLoad&& other) noexcept {
        if (this != &other) {
            Forget();
            state = std::move(other.state);
        }
        return *this;
    }
    // A load that arrives after its place has gone is not shown; what has arrived goes with the place's nodes.
    ~LatestLoad() { Forget(); }

    // Lets go of what was asked for before, then hands what `load` brings (none for a failure) to `call`, unless this
    // is asked again, dropped or `owner` ends first.
    template <class Call>
    void Start(const Load<T>& load, const Object& owner, Call call) {
        Drop();
        if (!state) state = std::make_shared<State>();
        state->loading = true;
        load.Then(static_cast<Object*>(nullptr),
                  [kept = state, ticket = state->ticket, owner = Ref<const Object>(owner),
                   call = std::move(call)](T* arrived) mutable {
                      if (ticket != kept->ticket || !owner || owner->IsDoomed()) {
                          if (ticket == kept->ticket) kept->loading = false;
                          if (arrived) NodeOf(*arrived).Destroy();
                          return;
                      }
                      kept->loading = false;
                      kept->arrived = arrived;
                      call(arrived);
                  });
    }

    // Destroys what the latest load brought, and what one still under way will bring.
    void Drop() {
        if (!state) return;
        ++state->ticket;
        state->loading = false;
        if (T* shown = std::exchange(state->arrived, nullptr).Get()) NodeOf(*shown).Destroy();
    }

    // What the latest load brought, while it lasts.
    T* Get() const { return state ? state->arrived.Get() : nullptr; }
    bool IsLoading() const { return state && state->loading; }

private:
    struct State {
        int ticket = 0;
        bool loading = false;
        Ref<T> arrived;
    };

    void Forget() {
        if (state) ++state->ticket;
    }

    static Node& NodeOf(Node& node) { return node; }
    static Node& NodeOf(Component& component) { return component.GetNode(); }

    std::shared_ptr<State> state; // none until the first load, and after a move
};
