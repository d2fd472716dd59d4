// Things that others may point to, and the weak reference that notices when they are gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

class Object;

// What is left to ask about an object once it may have been destroyed.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(const Object* object);
    Lifetime(const Lifetime& other) : state(other.state) {
        if (state) ++state->watchers;
    }
    Lifetime(Lifetime&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~Lifetime() {
        if (state) Release(state);
    }

    bool IsAlive() const { return state && state->stage != Stage::Destroyed; }

    // Destroyed, or asked to be.
    bool IsDoomed() const { return !state || state->stage != Stage::Alive; }

    // False only for the lifetime of no object.
    bool IsSet() const { return state != nullptr; }

    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;

    enum class Stage : std::uint8_t { Alive, Doomed, Destroyed };
    struct State {
        int watchers = 1;
        Stage stage = Stage::Alive;
    };

    static void Release(State* state);

    State* state = nullptr;
};

// The base of whatever is the target of a `Ref` or the owner of a listener: nodes and components, but also services,
// traits and other plain classes. A copy is a different object.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    bool IsDestroyed() const { return !lifetime.IsAlive(); }

    // Destroyed, or asked to be.
    bool IsDoomed() const { return lifetime.IsDoomed(); }

protected:
    void SetDoomed(bool doomed);

    // Empties every reference ahead of the destructor.
    void MarkDestroyed();

private:
    friend class Lifetime;

    Lifetime lifetime;
};

inline Lifetime::Lifetime(const Object* object) : Lifetime(object ? object->lifetime : Lifetime()) {}

[[noreturn]] void ThrowEmptyReference(const char* mangledName);

// A weak reference: it reads as empty once its target is destroyed, and throws when used empty. `T` need only be
// declared where the reference is merely stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : target(object), lifetime(object) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return lifetime.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!lifetime.IsAlive()) ThrowEmptyReference(typeid(T*).name());
        return target;
    }

    // All empty references are equal, so one cannot be the key of a set or map.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return !lifetime.IsAlive(); }

    template <class U>
    bool operator==(U* other) const {
        return Get() == other;
    }

private:
    T* target = nullptr;
    Lifetime lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;
