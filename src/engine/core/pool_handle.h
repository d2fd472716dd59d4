// Handles to pooled objects. A handle goes empty when its object returns to the pool, so that a late call cannot
// reach whoever has the object next.
#pragma once

#include <cstdint>

#include "engine/core/object.h"

// A second base for an `Object` that lives in a pool.
class Pooled {
public:
    std::uint32_t Generation() const { return generation; }

    // The pool calls this when it takes the object back.
    void ExpireHandles() { ++generation; }

private:
    std::uint32_t generation = 0;
};

template <class T>
class PoolHandle {
public:
    PoolHandle() = default;
    PoolHandle(std::nullptr_t) {}
    explicit PoolHandle(T& object) : target(object), generation(object.Generation()) {}

    T* Get() const { return target && target->Generation() == generation ? target.Get() : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get()) ThrowEmptyReference(typeid(T*).name());
        return target.Get();
    }

    // Two handles are equal when they come from the same hand-out, also after it has ended.
    bool operator==(const PoolHandle&) const = default;

private:
    Ref<T> target;
    std::uint32_t generation = 0;
};
