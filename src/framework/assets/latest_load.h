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
    LatestLoad(LatestLoad&&) = default;
    LatestLoad& operator=(LatestLoad&&) = default;
    // A load that arrives after its place has gone is not shown; what has arrived goes with the place's nodes.
    ~LatestLoad() {
        if (state) ++state->ticket;
    }

    // Lets go of what was asked for before, then hands what `load` brings (none for a failure) to `call`, unless this
    // is asked again, dropped or `owner` ends first.
    template <class Call>
    void Start(const Load<T>& load, const Object& owner, Call call) {
        Drop();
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
        ++state->ticket;
        state->loading = false;
        if (T* shown = std::exchange(state->arrived, nullptr).Get()) NodeOf(*shown).Destroy();
    }

    // What the latest load brought, while it lasts.
    T* Get() const { return state->arrived.Get(); }
    bool IsLoading() const { return state->loading; }

private:
    struct State {
        int ticket = 0;
        bool loading = false;
        Ref<T> arrived;
    };

    static Node& NodeOf(Node& node) { return node; }
    static Node& NodeOf(Component& component) { return component.GetNode(); }

    std::shared_ptr<State> state = std::make_shared<State>();
};
