/*
 * Moves one particle through a step and builds the quad that shows it. Step changes the motion,
 * while Quad reads it, takes size and tint from the progress through life, and places the corners
 * by the birth axes or the velocity, with the particle's own rotation on top.
 */
#include "engine/particles/particle.h"

#include "engine/particles/particle_definition.h"
#include "engine/render/sprite.h"

namespace {

float Factor(const AnimationCurve& curve, float progress) {
    return curve.keys.empty() ? 1 : curve.Evaluate(progress);
}

} // namespace

void Particle::Step(const ParticleDefinition& definition, Vector3 down, float dragFactor, float seconds) {
    remainingLifetime -= seconds;
    // The length of the birth's up axis makes a particle from a scaled emitter fall in proportion.
    if (definition.gravity != 0) velocity += down * (definition.gravity * glm::length(axes[1]) * seconds);
    velocity *= dragFactor;
    position += velocity * seconds;
    rotation += spin * seconds;

    if (definition.sway == 0) return;
    // Adds the slope of a sine, which sums to a swing of about `sway` to either side. `variation`
    // shifts the phase so that neighbours don't swing together.
    const float phase = 2 * Math::pi * (variation * 7 + remainingLifetime * definition.swayFrequency);
    position += axes[0] * (std::cos(phase) * 2 * Math::pi * definition.swayFrequency * definition.sway * seconds);
}

std::array<Vertex, 4> Particle::Quad(const ParticleDefinition& definition, const Sprite& sprite) const {
    const float progress = Progress();
    Color tint = color * definition.colorOverLife.Evaluate(progress);
    tint.a *= Math::Clamp01(Factor(definition.alphaOverLife, progress));

    const float width = size * Factor(definition.sizeOverLife, progress);
    Vector2 extent(width, width * sprite.Size().y / sprite.Size().x * Factor(definition.heightOverLife, progress));

    Vector3 right = axes[0];
    Vector3 up = axes[1];
    const float speed = glm::length(Vector2(velocity));
    const float unit = glm::length(right);
    if ((definition.facesVelocity || definition.stretch > 0) && speed > 0 && unit > 0) {
        const Vector2 heading = Vector2(velocity) / speed;
        right = Vector3(heading, 0) * unit;
        up = Vector3(-heading.y, heading.x, 0) * glm::length(up);
        // Divided by `unit` because `right` multiplies it back in: speed 6, stretch 0.05 and unit
        // 2 add 0.15 here and 0.3 in the picture.
        extent.x += speed * definition.stretch / unit;
    }

    const float cos = std::cos(rotation * Math::degreesToRadians);
    const float sin = std::sin(rotation * Math::degreesToRadians);
    // Starting at minus the pivot puts the pivot at the origin, so the rotation below turns about
    // it.
    auto corners = Mesh::Quad(Rect::FromSize(-sprite.Pivot() * extent, extent), sprite.Uv(), tint);
    for (Vertex& corner : corners) {
        const Vector2 flat = corner.position;
        corner.position = position + right * (flat.x * cos - flat.y * sin) + up * (flat.x * sin + flat.y * cos);
    }
    return corners;
}
