/*
 * Finds colours and offsets by hashed property name, with defaults for unset ones.
 */
#include "engine/render/material.h"

// Cut to an int, so two names could in principle share an id.
int Material::PropertyId(std::string_view name) {
    return static_cast<int>(std::hash<std::string_view>()(name));
}

Color Material::GetColor(int property) const {
    const auto found = colors.find(property);
    return found == colors.end() ? Color::White() : found->second;
}

Vector2 Material::TextureOffset(int property) const {
    const auto found = offsets.find(property);
    return found == offsets.end() ? Vector2() : found->second;
}
