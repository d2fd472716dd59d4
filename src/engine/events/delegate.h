// One callback that is kept until later, and is dropped if its owner has gone by then.
//
//     store.Restore({this, &Shop::OnRestored});
//     store.Restore({this, [this](StoreResult result) { ... }});
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

template <class... Args>
class Delegate {
public:
    Delegate() = default;

    // `call` is a method of `owner`, or a lambda that is safe to call for as long as `owner` lives.
    template <class Owner, class Call>
    Delegate(Owner* owner, Call call) : owner(owner) {
        if constexpr (std::is_member_function_pointer_v<Call>) {
            function = std::bind_front(call, owner);
        } else {
            function = std::move(call);
        }
    }

    // Without an owner, the lambda must capture nothing that could go before it is called.
    template <std::invocable<Args...> Call>
    requires(!std::same_as<Call, Delegate>) Delegate(Call call) : function(std::move(call)) {}

    // An empty one does nothing.
    void operator()(Args... args) const {
        if (function && (!owner.IsSet() || owner.IsAlive())) function(std::forward<Args>(args)...);
    }

private:
    Lifetime owner;
    std::function<void(Args...)> function;
};
