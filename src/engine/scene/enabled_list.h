// The components of one kind that a system works on, in the order they were enabled. They add and remove themselves
// in their hooks, which may happen in the middle of a pass.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/log.h"

template <class T>
class EnabledList {
public:
    void Add(T& component) {
        if (passes == 0) std::erase(components, nullptr);
        components.push_back(&component);
    }

    void Remove(T& component) { std::ranges::replace(components, &component, nullptr); }

    // Also visits what is added meanwhile. An exception is logged, and the pass goes on.
    template <class Visit>
    void ForEach(Visit visit) {
        ++passes;
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (components[i]) RunGuarded([&] { visit(*components[i]); });
        }
        --passes;
    }

private:
    std::vector<T*> components;
    int passes = 0;
};
