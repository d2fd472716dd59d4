// What a particle effect looks like, as a plain record for C++ or JSON:
//
//     {.sprites = {"effects/spark"}, .additive = true, .bursts = {{12}}, .lifetime = {0.2f, 0.4f}, .speed = {3, 6},
//      .size = 0.3f, .drag = 4, .sizeOverLife = AnimationCurve::Linear(0, 1, 1, 0), .stretch = 0.05f}
//
// Lengths are in the units of the emitter's node, which below a canvas are canvas units. Angles are degrees
// anticlockwise from +x, and times are seconds.
#pragma once

#include <string>
#include <vector>

#include "engine/math/animation_curve.h"
#include "engine/math/gradient.h"
#include "engine/math/vector.h"
#include "engine/records/record.h"

// Each particle draws its own value. Stored as [value] or [min, max].
struct ParticleRange {
    constexpr ParticleRange(float value = 0) : min(value), max(value) {}
    constexpr ParticleRange(float min, float max) : min(min), max(max) {}

    std::vector<float> ToStored() const { return {min, max}; }
    void FromStored(std::vector<float> stored);

    float min;
    float max;
};

struct ParticleBurst {
    int count = 1;
    float time = 0; // within the duration

    RECORD(ParticleBurst, count, time);
};

// Where particles appear, and which way they set off.
struct ParticleShape {
    // A circle sends its particles outwards, and a box is as large as `scale`.
    NAMED_MEMBER_ENUM(Kind, Circle, Box);

    Kind kind = Kind::Circle;
    float radius = 0;
    float radiusThickness = 1; // 0 is the rim alone, 1 the whole disc
    float direction = 90;
    float spread = 360; // the whole angle of the fan about `direction`
    Vector3 position;
    Vector3 rotation; // Euler angles
    Vector3 scale{1};

    RECORD(ParticleShape, kind, radius, radiusThickness, direction, spread, position, rotation, scale);
};

// Local particles move with the emitter, world ones stay behind, and custom ones move with some other node.
NAMED_ENUM(ParticleSpace, Local, World, Custom);

struct ParticleDefinition {
    std::string name = "Particles"; // of its node

    // Each particle takes one, at random or in turn over its life. Without any the particles are invisible.
    std::vector<std::string> sprites;
    bool animatesSprites = false;
    bool additive = false;
    int sortingOrder = 0; // above that of the effect as a whole

    ParticleSpace space = ParticleSpace::Local;
    bool playOnAwake = true; // plays whenever it is activated; children follow their parent
    bool looping = false;
    bool prewarm = false; // a loop starts as if it had long been playing
    float startDelay = 0;
    float duration = 1;
    int maxParticles = 200;
    float rate = 0;             // particles a second
    float rateOverDistance = 0; // particles for each unit that the emitter moves
    std::vector<ParticleBurst> bursts;
    ParticleShape shape;

    ParticleRange lifetime = 1;
    ParticleRange speed;
    ParticleRange size = 1; // the width; the height follows from the sprite
    ParticleRange rotation;
    ParticleRange spin; // degrees a second
    Color color = Color::White();
    Gradient randomColor; // each particle's colour is multiplied by a random point of it

    float gravity = 0; // downwards, so a negative one lifts
    float drag = 0;    // the speed falls by the factor e this many times a second
    float sway = 0;    // how far a particle drifts from side to side
    float swayFrequency = 1;

    // Factors over the particle's life from 0 to 1. A curve without keys changes nothing.
    AnimationCurve sizeOverLife;
    AnimationCurve heightOverLife;
    AnimationCurve alphaOverLife;
    Gradient colorOverLife;

    bool facesVelocity = false; // the sprite's +x points the way it flies
    float stretch = 0;          // faces the velocity, and is longer by the distance flown in this many seconds

    // Further emitters that play and stop with this one.
    std::vector<ParticleDefinition> children;

    // Sub-emitters: each lets off all its bursts where a particle of this one is born or dies, turned, mirrored and
    // scaled like that particle.
    std::vector<ParticleDefinition> onBirth;
    std::vector<ParticleDefinition> onDeath;

    void AfterRead();

    RECORD(ParticleDefinition, name, sprites, animatesSprites, additive, sortingOrder, space, playOnAwake, looping,
           prewarm, startDelay, duration, maxParticles, rate, rateOverDistance, bursts, shape, lifetime, speed, size,
           rotation, spin, color, randomColor, gravity, drag, sway, swayFrequency, sizeOverLife, heightOverLife,
           alphaOverLife, colorOverLife, facesVelocity, stretch, children, onBirth, onDeath);
};
