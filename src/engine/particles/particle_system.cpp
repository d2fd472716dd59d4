/*
 * Builds emitters from definitions, then steps and draws their particles. ParticleWorld steps the
 * enabled systems in the particle phase; each step first moves the old particles and then emits
 * new ones, through Spawn. Positions are kept in the space of the simulation node, or in the world
 * without one, and Frame carries a birthplace into that space. Births and deaths set off
 * sub-emitters, which spawn into lists of their own. Play, Stop and their like act on the whole
 * family of systems below a node.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/application.h"
#include "engine/math/random_source.h"
#include "engine/render/draw_list.h"
#include "engine/scene/enabled_list.h"
#include "engine/scene/node.h"

// Holds the enabled systems and the random stream they share. Systems that neither emit nor have
// particles are passed over.
class ParticleWorld : public System {
public:
    void Run(FramePhase phase) override {
        if (phase != FramePhase::Particles) return;
        const float elapsed = Time::Delta();
        systems.ForEach([elapsed](ParticleSystem& system) {
            if (system.isEmitting || !system.particles.empty()) system.Step(elapsed * system.simulationSpeed);
        });
    }

    EnabledList<ParticleSystem> systems;
    RandomSource random;
};

namespace {

constexpr float prewarmStep = 0.1f; // seconds

struct Launch {
    Vector3 offset;
    Vector3 direction;
};

Launch DrawLaunch(const ParticleShape& shape, RandomSource& random) {
    // The fan is centred on `direction`: 90 with a spread of 60 gives angles from 60 to 120.
    const float angle = (shape.direction + shape.spread * (random.Value() - 0.5f)) * Math::degreesToRadians;
    const Vector3 direction(std::cos(angle), std::sin(angle), 0);

    Vector3 offset;
    if (shape.kind == ParticleShape::Kind::Box) {
        // A square of side 1 about the centre, which `scale` enlarges below. Braces fix the order
        // of the two draws, so a seed gives the same points everywhere.
        offset = Vector3{random.Value() - 0.5f, random.Value() - 0.5f, 0};
    } else {
        // By the square of the radius, so that the ring's area is covered evenly.
        const float inner = 1 - Math::Clamp01(shape.radiusThickness);
        // A thickness of 0.5 draws from 0.25 to 1, and the root gives 0.5 to 1 of the radius.
        offset = direction * shape.radius * std::sqrt(random.Range(inner * inner, 1.0f));
    }
    const Quaternion turn = Math::FromEuler(shape.rotation);
    // The scale changes where a particle starts but not its direction, which keeps length 1.
    return {shape.position + turn * (offset * shape.scale), turn * direction};
}

Particle DrawParticle(const ParticleDefinition& settings, RandomSource& random) {
    const auto draw = [&random](ParticleRange range) { return random.Range(range.min, range.max); };
    Particle particle;
    // Progress divides by the starting lifetime, so it must stay above 0 even if the settings were
    // changed after reading.
    particle.remainingLifetime = particle.startLifetime = std::max(draw(settings.lifetime), 1e-4f);
    particle.size = draw(settings.size);
    particle.rotation = draw(settings.rotation);
    particle.spin = draw(settings.spin);
    particle.color = settings.color * settings.randomColor.Evaluate(random.Value());
    particle.variation = random.Value();
    return particle;
}

} // namespace

ParticleSystem& AddParticles(Node& parent, ParticleDefinition definition) {
    Node& node = parent.AddChild(definition.name);
    return ParticleSystem::Build(node, std::move(definition));
}

ParticleSystem& ParticleSystem::Build(Node& node, ParticleDefinition definition) {
    auto& system = node.Add<ParticleSystem>();
    for (const ParticleDefinition& child : definition.children) system.BuildBelow(child);
    const auto buildSubEmitters = [&system](const std::vector<ParticleDefinition>& definitions, auto& built) {
        for (const ParticleDefinition& subEmitter : definitions) {
            // The mark makes Start ignore them, so Play on the family leaves them waiting for
            // SetOff.
            built.emplace_back(system.BuildBelow(subEmitter))->isSubEmitter = true;
        }
    };
    buildSubEmitters(definition.onBirth, system.birthEmitters);
    buildSubEmitters(definition.onDeath, system.deathEmitters);

    for (const std::string& name : definition.sprites) system.sprites.emplace_back(name);
    std::erase_if(system.sprites, std::logical_not());
    system.sortingOrder = definition.sortingOrder;
    // Moved last, because the loops above still read the definition.
    system.settings = std::move(definition);

    // Outside a template its hooks have already run, ahead of these settings.
    if (system.isEmitting) {
        // Cleared first, or Start would take a looping system for one already playing and skip its
        // start delay and prewarming.
        system.isEmitting = false;
        if (system.settings.playOnAwake) system.Play();
    }
    return system;
}

ParticleSystem& ParticleSystem::BuildBelow(ParticleDefinition definition) {
    // The parent's Play starts children through the family, so they must not start themselves.
    definition.playOnAwake = false;
    return AddParticles(GetNode(), std::move(definition));
}

std::vector<ParticleSystem*> ParticleSystem::Family() const {
    return GetNode().GetAllInChildren<ParticleSystem>(Search::IncludeInactive);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family()) system->Start();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Family()) {
        system->isEmitting = false;
        // Makes IsPlaying false while the last particles are still alive; Start and Emit lift it
        // again.
        system->isStopped = true;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Family()) system->particles.clear();
}

void ParticleSystem::SetSimulationSpeed(float value) {
    // A negative speed would step time backwards.
    for (ParticleSystem* system : Family()) system->simulationSpeed = std::max(value, 0.0f);
}

void ParticleSystem::SetSorting(int layer, int order) {
    for (ParticleSystem* system : Family()) {
        system->sortingLayer = layer;
        system->sortingOrder = order + system->settings.sortingOrder;
    }
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(Family(), [](const ParticleSystem* system) {
        return system->IsActiveAndEnabled() && (system->isEmitting || !system->particles.empty());
    });
}

void ParticleSystem::Emit(const EmitParams& parameters, int count) {
    if (!IsActiveAndEnabled()) return;
    Frame frame = EmitterFrame();
    frame.origin = parameters.position.value_or(frame.origin);
    glm::mat3 turn = glm::mat3_cast(Math::FromEuler(parameters.rotation));
    // Scaling the columns applies the scale before the turn. Spawn passes offset, launch direction
    // and picture through these axes, so all three follow; a velocity given in `parameters` does
    // not.
    for (int axis = 0; axis < 3; ++axis) turn[axis] *= parameters.scale[axis];
    frame.axes *= turn;
    isStopped = false;
    Spawn(frame, count, parameters);
}

// Null stands for the world, also when a custom space has no node to give.
const Node* ParticleSystem::SimulationNode() const {
    if (settings.space == ParticleSpace::Local) return &GetNode();
    return settings.space == ParticleSpace::Custom ? customSpace.Get() : nullptr;
}

void ParticleSystem::Draw(DrawList& list) {
    if (sprites.empty() || particles.empty()) return;
    const Matrix4 toWorld = SimulationToWorld();
    Paint paint = BasePaint();
    if (settings.additive) paint.blend = BlendMode::Additive;
    // Particles in a row with the same texture share one mesh. It must be drawn before
    // `paint.texture` changes, and once more after the loop for the last run.
    const auto flush = [&] {
        if (!mesh.IsEmpty()) list.Draw(mesh, toWorld, paint);
        mesh.Clear();
    };

    for (const Particle& particle : particles) {
        const float choice = settings.animatesSprites ? particle.Progress() : particle.variation;
        const auto index = static_cast<std::size_t>(choice * static_cast<float>(sprites.size()));
        // A choice of 1 would index past the end: with 4 sprites 0.6 gives 2, while 1 gives 4 and
        // is held to 3.
        const Sprite& sprite = sprites[std::min(index, sprites.size() - 1)];
        if (sprite.GetTexture() != paint.texture) flush();
        paint.texture = sprite.GetTexture();
        mesh.AddQuad(particle.Quad(settings, sprite));
    }
    flush();
}

void ParticleSystem::OnEnabled() {
    App().Local<ParticleWorld>().systems.Add(*this);
    if (settings.playOnAwake) Play();
}

void ParticleSystem::OnDisabled() {
    App().Local<ParticleWorld>().systems.Remove(*this);
    isEmitting = false;
    particles.clear();
}

// Restarts the clock but keeps live particles, and prewarms only when there are none.
void ParticleSystem::Start() {
    if (isSubEmitter || (isEmitting && settings.looping)) return;
    isEmitting = true;
    isStopped = false;
    needsPrewarm = settings.prewarm && settings.looping && particles.empty();
    time = -settings.startDelay;
    owedParticles = 0;
    // Otherwise the way travelled between two plays would count as distance to fill with
    // particles.
    lastPosition.reset();
}

Matrix4 ParticleSystem::SimulationToWorld() const {
    const Node* const node = SimulationNode();
    return node ? node->WorldMatrix() : Matrix4(1);
}

ParticleSystem::Frame ParticleSystem::FromWorld(const Matrix4& placement) const {
    const Node* const node = SimulationNode();
    if (!node) return {placement[3], placement};
    // A node scaled to zero has no inverse, so the origin and plain axes stand in.
    if (glm::determinant(node->WorldMatrix()) == 0) return {{}, glm::mat3(1)};
    const Matrix4 local = glm::inverse(node->WorldMatrix()) * placement;
    return {local[3], local};
}

ParticleSystem::Frame ParticleSystem::EmitterFrame() const {
    // In local space the emitter is itself the origin of the simulation.
    return settings.space == ParticleSpace::Local ? Frame{{}, glm::mat3(1)} : FromWorld(GetNode().WorldMatrix());
}

void ParticleSystem::Step(float seconds) {
    // The flag is cleared before the nested steps, which would otherwise prewarm again without
    // end. A delay of 0.5 and a longest lifetime of 2 take 25 steps of 0.1.
    if (std::exchange(needsPrewarm, false)) {
        const float ahead = settings.startDelay + settings.lifetime.max;
        const auto steps = static_cast<int>(std::ceil(ahead / prewarmStep));
        for (int step = 0; step < steps; ++step) Step(prewarmStep);
    }
    MoveParticles(seconds);
    if (isEmitting) RunEmission(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
    const Node* const node = settings.gravity != 0 ? SimulationNode() : nullptr;
    const Vector3 worldDown(0, -1, 0);
    // Takes the point one unit below the node into its own space, which gives world down as the
    // node sees it, whatever its turn.
    const Vector3 down = node ? Math::Normalized(node->InverseTransformPoint(node->Position() + worldDown)) : worldDown;
    const float dragFactor = std::exp(-settings.drag * seconds);

    const auto isDead = [](const Particle& particle) { return particle.remainingLifetime <= 0; };
    for (Particle& particle : particles) {
        particle.Step(settings, down, dragFactor, seconds);
        // Sub-emitters add to their own lists, so this one doesn't grow during the loop. The dead
        // are removed after it, once they have set off their effects.
        if (isDead(particle)) SetOff(deathEmitters, particle);
    }
    std::erase_if(particles, isDead);
}

void ParticleSystem::RunEmission(float seconds) {
    // A duration of 0 would keep the burst loop below from ending.
    const float duration = std::max(settings.duration, 0.01f);
    const float from = time;
    const float to = settings.looping ? time + seconds : std::min(time + seconds, duration);
    // Leaves out the start delay: a step from -0.2 to 0.1 emits for 0.1 seconds.
    EmitSteadily(std::max(to, 0.0f) - std::max(from, 0.0f));

    for (const ParticleBurst& burst : settings.bursts) {
        // Repeats the burst once per loop and takes those from `from` up to, but not including,
        // `to`, so none fires twice. With duration 1, a step from 0.9 to 1.2 fires a burst set at
        // 0.1, as 1.1, and leaves the time at 0.2.
        for (float at = burst.time; at < to; at += duration) {
            if (at >= from) Spawn(EmitterFrame(), burst.count);
        }
    }
    isEmitting = settings.looping || to < duration;
    time = to < duration ? to : std::fmod(to, duration);
}

// Spreads the particles along the emitter's way since the last step, so that a fast trail has no gaps.
void ParticleSystem::EmitSteadily(float seconds) {
    if (settings.rate <= 0 && settings.rateOverDistance <= 0) return;
    Matrix4 placement = GetNode().WorldMatrix();
    const Vector3 position = placement[3];
    // Updated before the early return, so that movement during the start delay isn't made up for
    // later. The first step has no previous place and counts as no movement.
    const Vector3 previous = std::exchange(lastPosition, position).value_or(position);
    if (seconds <= 0) return;

    const float unit = glm::length(placement[0]);
    // Divided by the world length of the x axis, to measure in the emitter's own units.
    const float moved = unit > 0 ? glm::distance(previous, position) / unit : 0;
    owedParticles += settings.rate * seconds + settings.rateOverDistance * moved;
    const int count = std::min(Math::FloorToInt(owedParticles), settings.maxParticles);
    // Keeps just the fraction: 0.4 owed plus 1.5 emits 1 and carries 0.9. Whole particles beyond
    // the cap are dropped, not saved up.
    owedParticles -= std::floor(owedParticles);

    for (int i = 1; i <= count; ++i) {
        // The last particle lands on the present position; four are placed at each quarter of the
        // way.
        placement[3] = {Math::Lerp(previous, position, static_cast<float>(i) / static_cast<float>(count)), 1};
        Spawn(settings.space == ParticleSpace::Local ? EmitterFrame() : FromWorld(placement), 1);
    }
}

void ParticleSystem::Spawn(const Frame& frame, int count, const EmitParams& parameters) {
    RandomSource& random = App().Local<ParticleWorld>().random;
    const bool scatters = !parameters.position || parameters.applyShapeToPosition;
    // Live particles count towards the limit, so a burst may be cut short.
    for (; count > 0 && ParticleCount() < settings.maxParticles; --count) {
        Particle& particle = particles.emplace_back(DrawParticle(settings, random));
        const Launch launch = DrawLaunch(settings.shape, random);
        const float speed = random.Range(settings.speed.min, settings.speed.max);
        particle.axes = frame.axes;
        particle.position = frame.origin + (scatters ? frame.axes * launch.offset : Vector3());
        // The axes scale the speed too, so a larger emitter throws farther. A given velocity is
        // taken as it is.
        particle.velocity = parameters.velocity.value_or(frame.axes * launch.direction * speed);
        particle.color = parameters.color.value_or(particle.color);
        SetOff(birthEmitters, particle);
    }
}

void ParticleSystem::SetOff(const std::vector<Ref<ParticleSystem>>& subEmitters, const Particle& cause) const {
    for (const Ref<ParticleSystem>& emitter : subEmitters) {
        if (!emitter || !emitter->IsActiveAndEnabled()) continue;
        Matrix4 placement(cause.axes);
        placement[3] = {cause.position, 1};
        // From this simulation to the world, then into the sub-emitter's own space, which may
        // differ.
        const Frame frame = emitter->FromWorld(SimulationToWorld() * placement);
        // Burst times play no part here: the bursts go off together. Spawn then sets off the
        // sub-emitter's own birth effects in turn.
        for (const ParticleBurst& burst : emitter->settings.bursts) emitter->Spawn(frame, burst.count);
    }
}
