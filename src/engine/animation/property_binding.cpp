/*
 * Combines the values that layers ask for and writes them over a remembered value at rest. In a
 * frame the layers call Blend and Ask in order, then Commit writes the result and clears the
 * request. The first Commit with a request records the rest value, and the first one without a
 * request restores it.
 */
#include "engine/animation/property_binding.h"

using Mode = AnimatedProperty::Mode;

PropertyBinding::PropertyBinding(const AnimatedProperty& wanted, Node* node) : property(&wanted) {
    // Tries the wanted property and then its fallbacks until one finds an owner on the node.
    for (const AnimatedProperty* candidate = &wanted; node && candidate && !owner; candidate = candidate->fallback) {
        property = candidate;
        owner = candidate->find(*node);
    }
}

Vector4 PropertyBinding::Blend(const std::optional<Vector4>& from, const std::optional<Vector4>& to,
                               float progress) const {
    if (property->mode == Mode::Switch) progress = 1;
    // An absent side stands for no effect: fading an added 10 out to nothing gives 7.5 at progress
    // 0.25.
    return Math::Lerp(from ? *from : Untouched(), to ? *to : Untouched(), progress);
}

void PropertyBinding::Ask(Vector4 value) {
    const Mode mode = property->mode;
    // Requests of 2 and then 3 become 5 here, 6 when multiplied, and 3 in the remaining modes,
    // where the later layer replaces the earlier.
    if (asked && (mode == Mode::Add || mode == Mode::Turn)) value += *asked;
    if (asked && mode == Mode::Multiply) value *= *asked;
    asked = value;
}

void PropertyBinding::Commit() {
    const std::optional<Vector4> value = std::exchange(asked, std::nullopt);
    if (!owner || (!value && !isDriven)) return;

    // What other code has set since the last frame is the new value at rest.
    const Vector4 current = property->read(*owner);
    if (!isDriven) {
        rest = current;
    } else if (current != written) {
        // Works by component: with rest (1, 2), written (5, 2) and current (5, 7), rest becomes
        // (1, 7).
        rest = glm::mix(rest, current, glm::notEqual(current, written));
    }

    isDriven = value.has_value();
    written = value ? OnTopOfRest(*value) : rest;
    if (written == current) return;

    // A switch runs hooks, after which this binding may be gone. Other setters may round or clamp.
    const bool readsBack = property->mode != Mode::Switch;
    property->write(*owner, written);
    // Without this, a value the setter had rounded would look like a change by other code in the
    // next frame and spoil rest.
    if (readsBack) written = property->read(*owner);
}

void PropertyBinding::Release() {
    asked.reset();
    Commit();
}

Vector4 PropertyBinding::Untouched() const {
    switch (property->mode) {
        case Mode::Add:
        case Mode::Turn:
            return Vector4(0);
        case Mode::Multiply:
            return Vector4(1);
        default:
            // The argument of value_or is evaluated even when a request exists, so a missing owner
            // must be ruled out before the read.
            return asked.value_or(isDriven || !owner ? rest : property->read(*owner));
    }
}

Vector4 PropertyBinding::OnTopOfRest(Vector4 value) const {
    switch (property->mode) {
        case Mode::Add:
            return rest + value;
        case Mode::Multiply:
            return rest * value;
        case Mode::Turn: {
            // A quaternion holds half the angle: 90 degrees gives a cosine and sine of 45 degrees,
            // about 0.707 each, in w and z.
            const float half = value.x * Math::degreesToRadians / 2;
            const Quaternion turn(std::cos(half), 0, 0, std::sin(half));
            return AnimatedProperties::Pack(AnimatedProperties::Unpack<Quaternion>(rest) * turn);
        }
        default:
            return value;
    }
}
