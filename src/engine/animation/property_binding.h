// One animated property of one actual node. It gathers what the layers ask for in a frame, writes the result, and puts
// the value at rest back once nothing asks any more.
#pragma once

#include <optional>

#include "engine/animation/animated_property.h"

class PropertyBinding {
public:
    PropertyBinding(const AnimatedProperty& wanted, Node* node);

    // False when the node is missing or lacks the property; the binding then does nothing.
    bool IsBound() const { return owner != nullptr; }

    // Blends what a layer asks for, where none means that it leaves the property alone.
    Vector4 Blend(const std::optional<Vector4>& from, const std::optional<Vector4>& to, float progress) const;

    void Ask(Vector4 value);
    void Commit();
    void Release();

private:
    Vector4 Untouched() const;
    Vector4 OnTopOfRest(Vector4 value) const;

    const AnimatedProperty* property;
    Ref<Object> owner;
    std::optional<Vector4> asked;
    Vector4 rest;
    Vector4 written;
    bool isDriven = false;
};
