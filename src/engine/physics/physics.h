// Questions to the colliders of the scene.
#pragma once

#include <cstdint>
#include <span>

#include "engine/physics/collider.h"

namespace Physics {

inline constexpr Vector3 gravity{0, -9.81f, 0};
inline constexpr std::uint32_t allLayers = ~std::uint32_t{0};

// Fills `hits` with the nearest of the enabled 3D colliders on the ray, nearest first, and answers how many there are.
// `layerMask` has a bit for each node layer that counts.
int Raycast(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, std::uint32_t layerMask = allLayers);

// With the simulation off, bodies stand still and no notices are sent. Rays work as ever.
void SetSimulating(bool value);
bool IsSimulating();

} // namespace Physics
