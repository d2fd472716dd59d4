// Something about a node or one of its components that a clip can drive. Every value travels as four floats.
#pragma once

#include <cmath>
#include <functional>
#include <type_traits>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/node.h"

// Told apart by address, so there is one constant for each property.
struct AnimatedProperty {
    // How a clip's value meets the value at rest, and the values of the layers below.
    enum class Mode { Replace, Switch, Add, Multiply, Turn };

    Mode mode;
    Object* (*find)(Node& node); // the owner of the property, if the node has one
    Vector4 (*read)(Object& owner);
    void (*write)(Object& owner, Vector4 value);
    const AnimatedProperty* fallback = nullptr; // stands in on a node where `find` finds nothing
};

namespace AnimatedProperties {

extern const AnimatedProperty position;
extern const AnimatedProperty rotation;
extern const AnimatedProperty scale;
extern const AnimatedProperty active;
extern const AnimatedProperty color;
extern const AnimatedProperty alpha;

template <class Value>
Vector4 Pack(const Value& value) {
    if constexpr (std::is_arithmetic_v<Value>) {
        return Vector4(static_cast<float>(value));
    } else if constexpr (std::is_same_v<Value, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else if constexpr (std::is_same_v<Value, Quaternion>) {
        return {value.x, value.y, value.z, value.w};
    } else {
        Vector4 packed;
        for (int i = 0; i < Value::length(); ++i) packed[i] = value[i];
        return packed;
    }
}

template <class Value>
Value Unpack(Vector4 packed) {
    if constexpr (std::is_integral_v<Value>) {
        return static_cast<Value>(Math::RoundToInt(packed.x));
    } else if constexpr (std::is_floating_point_v<Value>) {
        return packed.x;
    } else if constexpr (std::is_same_v<Value, Color>) {
        return {packed.x, packed.y, packed.z, packed.w};
    } else if constexpr (std::is_same_v<Value, Quaternion>) {
        return {packed.w, packed.x, packed.y, packed.z};
    } else {
        return Value(packed);
    }
}

template <class Member, class Owner>
Owner* OwnerPointer(Member Owner::*);

template <class MemberPointer>
using OwnerOf = std::remove_pointer_t<decltype(OwnerPointer(MemberPointer{}))>;

// A public field of a component, or a pair of methods that get and set a value.
template <auto getter, auto setter>
struct Member {
    using Owner = OwnerOf<decltype(getter)>;
    using Value = std::remove_cvref_t<std::invoke_result_t<decltype(getter), Owner&>>;

    static Object* Find(Node& node) { return node.Get<Owner>(); }
    static Vector4 Read(Object& owner) { return Pack<Value>(std::invoke(getter, static_cast<Owner&>(owner))); }

    static void Write(Object& owner, Vector4 value) {
        if constexpr (std::is_member_object_pointer_v<decltype(setter)>) {
            static_cast<Owner&>(owner).*setter = Unpack<Value>(value);
        } else {
            std::invoke(setter, static_cast<Owner&>(owner), Unpack<Value>(value));
        }
    }

    static constexpr AnimatedProperty property{
        std::is_same_v<Value, bool> ? AnimatedProperty::Mode::Switch : AnimatedProperty::Mode::Replace, Find, Read,
        Write};
};

} // namespace AnimatedProperties
