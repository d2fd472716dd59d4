/*
 * Lends glows and stage effects to other nodes by moving them in the scene tree, and takes them
 * back hidden. A glow is drawn from its pool with settings that reshape its emitters before it is
 * played; attaching it to a figure is a separate call. Stage effects are not pooled: one node for
 * a theme moves from parent to parent, and the borrower keeps the returned pointer to give it
 * back.
 */
#include "battle/presentation/enemy_glow.h"

#include "engine/core/log.h"
#include "engine/particles/particle_system.h"

namespace {

// Writes into the system's own settings, so whatever is not named here keeps its present value.
void ShapeEmitter(ParticleSystem& system, const ParticleRange& size, float radius, const Vector3& position,
                  const Vector3& rotation, const Vector3& scale) {
    ParticleDefinition& settings = system.settings;
    settings.size = size;
    settings.shape.radius = radius;
    settings.shape.position = position;
    settings.shape.rotation = rotation;
    settings.shape.scale = scale;
}

} // namespace

// Either emitter may be unset and is then passed over. Only the eye glow's node is moved and
// scaled as well; the haze is placed by its emitter shape alone.
void EnemyGlow::ApplyParticleSettings(const EnemyGlowSettings& settings) {
    mainEyeSettings = settings;
    if (eyeGlow) {
        ShapeEmitter(*eyeGlow, settings.eyeGlowStartSize, settings.eyeGlowRadius, settings.eyeGlowPosition,
                     settings.eyeGlowRotation, settings.eyeGlowScale);
        eyeGlow->GetNode().SetLocalPosition(settings.eyeGlowTransformPosition);
        eyeGlow->GetNode().SetLocalScale(settings.eyeGlowTransformScale);
    }
    if (glow) {
        ShapeEmitter(*glow, settings.glowStartSize, settings.glowRadius, settings.glowPosition, settings.glowRotation,
                     settings.glowScale);
    }
}

void EnemyGlow::Activate() {
    // A glow that is already playing is left to run on, not restarted.
    if (mainGlow && !mainGlow->IsPlaying()) mainGlow->Play();
}

void EnemyGlow::Deactivate() {
    if (mainGlow && mainGlow->IsPlaying()) mainGlow->Stop();
}

EnemyGlow& EnemyGlowPool::Activate(const EnemyGlowSettings& settings) {
    // The base must be named: a plain Activate() would pick the overload of this class that logs
    // an error and returns null.
    EnemyGlow& glow = PrefabPool<EnemyGlow>::Activate();
    glow.GetNode().SetActive(true);
    glow.ApplyParticleSettings(settings);
    glow.Activate();
    return glow;
}

EnemyGlow* EnemyGlowPool::Activate() {
    Log::Error("You called the default activate for EnemyGlowPool, you need to call the one with parameters");
    return nullptr;
}

void EnemyGlowPool::SetParent(EnemyGlow& item, Node& target) {
    Node& node = item.GetNode();
    // The layer goes one level down only; deeper nodes keep theirs.
    node.SetLayer(target.Layer());
    for (Node* child : node.Children()) child->SetLayer(target.Layer());
    node.SetParent(&target);
    node.SetLocalPosition(Vector3(0));
    node.SetLocalRotation(Quaternion(1, 0, 0, 0));
    node.SetLocalScale(1);
}

void EnemyGlowPool::Deactivate(EnemyGlow& item, bool hide) {
    // While quitting, the glow stays under its borrower but is still stopped and returned.
    if (!isQuitting) item.GetNode().SetParent(&GetNode());
    item.Deactivate();
    PrefabPool<EnemyGlow>::Deactivate(item, true);
    (void)hide; // hidden in every case
}

Node* WorldStageEffects::GetEffect(WorldTheme theme) const {
    // The first entry with the theme decides, even when its effect is unset; a later duplicate is
    // never reached.
    for (const WorldStageEffect& entry : effects) {
        if (entry.theme == theme) return entry.effect.Get();
    }
    return nullptr;
}

Node* WorldStageEffects::Activate(WorldTheme theme, Node& parent) {
    Node* effect = GetEffect(theme);
    if (!effect) return nullptr;
    effect->SetParent(&parent);
    // Rotation and scale are not reset here, so a borrower that changes them should set them on
    // each loan.
    effect->SetLocalPosition(Vector3(0));
    effect->SetActive(true);
    return effect;
}

void WorldStageEffects::Deactivate(Node* effect) {
    if (!effect) return;
    effect->SetParent(&GetNode());
    effect->SetActive(false);
}

// Hides the effects where they are; unlike Deactivate, it does not bring them back under this
// node.
void WorldStageEffects::DisableEffects() {
    for (const WorldStageEffect& entry : effects) {
        if (entry.effect) entry.effect->SetActive(false);
    }
}
