/*
 * Builds the figure of a unit from baked art and drives it during battle. RegisterCharacters
 * stores a builder for each skin and star level, the InstantiateAsync functions pick a skin and
 * load from these, and BuildCharacter assembles bones, sockets, sprites, particle events and
 * animator on a node. From then on most Character methods set animator parameters or pass a
 * request to the skeleton, while particle events from the animation become bursts and sounds.
 * Skeleton, sorting group and owner may be absent, and methods that need them then do nothing or
 * return null.
 */
#include "battle/presentation/character.h"

#include <algorithm>
#include <stdexcept>

#include "battle/presentation/effect_controller.h"
#include "battle/presentation/skeleton.h"
#include "battle/units/pawn.h"
#include "engine/assets/assets.h"
#include "engine/core/application.h"
#include "engine/format/format.h"
#include "engine/math/random_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/art_catalogue.h"
#include "engine/render/sprite_renderer.h"
#include "framework/animation/animator_extension.h"
#include "framework/logging/dev_log.h"
#include "game/cards/unit_asset.h"
#include "game/player/player_controller.h"

// The owner has to be set before OnInitialize runs, since the rarity aura is chosen by the owner's
// card.
void Character::Initialize(Pawn& pawn) {
    owner = pawn;
    GameBehaviour::Initialize(pawn);
}

void Character::OnInitialize() {
    if (skeleton) skeleton->Initialize(*this);
    Player().onBattleSpeedChanged.AddLazyListener(this, &Character::SetBattleSpeed);
    // The listener hears only later changes, so the current speed is applied here.
    SetBattleSpeed(Player().BattleSpeed());
    if (particleAnimationEvents) {
        // Brings the events in line with the parameters, which the loop pairs by index.
        particleAnimationEvents->UpdateEventList();
        for (std::size_t i = 0; i < particleAnimationEvents->parameters.size(); ++i) {
            // An entry without a particle gets no listener, so it triggers no sound either.
            if (particleAnimationEvents->parameters[i].particleType == ParticleType::None) continue;
            particleAnimationEvents->events[i].AddLazyListener(this, &Character::OnParticleEvent);
        }
    }
    SetRarityAura(true);
}

// Plays the owner's sound and then the burst, either at a node or with authored values that are
// converted to world space. The sound does not depend on which way the burst is placed.
void Character::OnParticleEvent(const ParticleAnimationParameter& parameter) {
    if (owner) owner->PlayAnimationTriggeredSample(static_cast<int>(parameter.type));
    if (parameter.useTransform) {
        Node* at = parameter.transform ? parameter.transform.Get() : &GetNode();
        Effects().PlayBurst(parameter.particleType, at, Position());
        return;
    }
    // Authored for a figure that faces right; one that faces left mirrors it.
    const ParticleEmitParameters& authored = parameter.emitParameters;
    const Vector3 worldScale = GetNode().WorldScale();
    const Vector3 scale = authored.scale * worldScale;
    Quaternion rotation = authored.rotation;
    Vector3 velocity = authored.velocity;
    // A negative x means the figure is mirrored. With an authored scale of 1 and a world scale of
    // -1 the product is -1: the facing is turned into the rotation and velocity here, and the
    // burst is given the absolute scale of 1.
    if (scale.x < 0) {
        const Quaternion halfTurn = Math::AngleAxis(180, {0, 1, 0});
        // An all-zero quaternion is treated like the identity, as its inverse would divide by
        // zero.
        const bool turnsNothing = rotation == Quaternion(1, 0, 0, 0) || rotation == Quaternion(0, 0, 0, 0);
        rotation = turnsNothing ? halfTurn : glm::inverse(rotation) * halfTurn;
        velocity = -velocity;
    }
    // Multiplying the offset by the signed world scale mirrors it too: 0.5 to the right becomes
    // 0.5 to the left at a scale of -1.
    ParticleEmitParameters emitted{.sortingPosition = Position(),
                                   .position = Position() + authored.position * worldScale,
                                   .rotation = rotation,
                                   .scale = glm::abs(scale),
                                   .overrideVelocity = authored.overrideVelocity,
                                   .velocity = velocity};
    Effects().PlayBurst(parameter.particleType, emitted);
}

namespace {

// The figures' own chance, so that how a blow looks cannot change how a battle goes.
struct CharacterChance {
    RandomSource source{0x5a17};
};

} // namespace

// A special attack takes precedence over the random pick. With a single attack animation the
// default variant is used and no random number is drawn.
void Character::Attack(float speed, bool doSpecialAttack) {
    int variant = defaultAttackID;
    if (doSpecialAttack) {
        variant = specialAttackID;
    } else if (numOfAttackAnimations > 1) {
        variant = App().Local<CharacterChance>().source.Range(0, numOfAttackAnimations);
    }
    AnimatorExtension::SetInteger(animator, attackVariantParameter, variant);
    AnimatorExtension::SetTrigger(animator, attack);
    AnimatorExtension::SetFloat(animator, speedParameter, speed);
}

void Character::Counter() {
    AnimatorExtension::SetTrigger(animator, counter);
}

void Character::GetHit() {
    AnimatorExtension::SetTrigger(animator, hit);
}

void Character::StartWalking() {
    AnimatorExtension::SetBool(animator, walk, true);
}

void Character::StopWalking() {
    AnimatorExtension::SetBool(animator, walk, false);
}

// An attack that is still waiting to be played is dropped, so it cannot start after death. The
// playing flag is raised here and not left to the animation, so IsDeathAnimationPlaying() is true
// as soon as this returns.
void Character::Die() {
    AnimatorExtension::ResetTrigger(animator, attack);
    AnimatorExtension::SetBool(animator, die, true);
    AnimatorExtension::SetBool(animator, deathPlayingParameter, true);
}

void Character::Revive() {
    AnimatorExtension::SetBool(animator, die, false);
}

void Character::Sit(bool sitting) {
    isSitting = sitting;
    AnimatorExtension::SetBool(animator, sit, sitting);
}

void Character::EnableAnimations(bool animate) {
    animator->SetEnabled(animate);
}

void Character::Stun(bool stunned) {
    AnimatorExtension::SetBool(animator, stun, stunned);
}

void Character::SetUseSpecialAttackImpact(bool use) {
    AnimatorExtension::SetBool(animator, usesSpecialAttackImpactParameter, use);
}

void Character::SetSpecialAttackImpactLooping(bool loop) {
    AnimatorExtension::SetBool(animator, specialAttackImpactLoopingParameter, loop);
}

void Character::SetBlendSpecialAttackImpact(bool blend) {
    AnimatorExtension::SetBool(animator, blendSpecialAttackImpactParameter, blend);
}

void Character::SetSpecialAttackIdle(bool idle) {
    AnimatorExtension::SetBool(animator, specialAttackIdleParameter, idle);
}

void Character::StartMergeSourceAnimation(bool isThreeStar) {
    AnimatorExtension::SetTrigger(animator, mergeSourceParameter);
    AnimatorExtension::SetBool(animator, mergeThreeStarParameter, isThreeStar);
}

void Character::StartMergeTargetAnimation(bool isThreeStar) {
    AnimatorExtension::SetTrigger(animator, mergeTargetParameter);
    AnimatorExtension::SetBool(animator, mergeThreeStarParameter, isThreeStar);
}

void Character::SetStartMode(bool fromMerge) {
    AnimatorExtension::SetInteger(animator, startModeParameter, fromMerge ? 1 : 0);
}

void Character::CrossFadeAnimation(const AnimatorParameter& state, float duration) {
    animator->CrossFade(state, duration);
}

bool Character::IsDeathAnimationPlaying() const {
    return AnimatorExtension::GetBool(animator, deathPlayingParameter);
}

bool Character::IsSpecialAttackAnimationPlaying() const {
    return AnimatorExtension::GetBool(animator, specialAttackPlayingParameter);
}

// Sets the pace of the whole animator. The speed given to Attack is a separate parameter, so the
// two do not overwrite each other.
void Character::SetBattleSpeed(float speed) {
    animator->SetSpeed(speed);
}

void Character::SetMeshesLayer(int layer) {
    for (const Ref<SpriteRenderer>& mesh : meshes) {
        if (mesh) mesh->sortingLayer = layer;
    }
}

// Stores the new colour and compares the old one in one step, so that repeating the same colour
// touches no sprite.
void Character::SetSpriteColor(const Color& color) {
    if (std::exchange(spriteColor, color) == color) return;
    for (const Ref<SpriteRenderer>& mesh : meshes) {
        if (mesh) mesh->color = color;
    }
}

// Drains the sprites of their own colours and tints them. This replaces the whole effects value,
// so any other field of it returns to its default.
void Character::ActivateSaturatedColor(const Color& color, float brightness) {
    for (const Ref<SpriteRenderer>& mesh : skinnedMeshRenderers) {
        if (mesh) mesh->effects = {.desaturation = 1, .desaturatedTint = color, .desaturatedBrightness = brightness};
    }
}

// Only the strength is cleared; tint and brightness keep their values until the next activation
// sets them.
void Character::DeactivateSaturatedColor() {
    for (const Ref<SpriteRenderer>& mesh : skinnedMeshRenderers) {
        if (mesh) mesh->effects.desaturation = 0;
    }
}

void Character::SetEnemyGlowEnabled(bool enabled) {
    if (skeleton) skeleton->SetEnemyGlowState(enabled);
}

void Character::SetMergableGlowEnabled(bool enabled, bool isTwoStarMerge) {
    if (skeleton) skeleton->SetMergableGlowEnabled(enabled, isTwoStarMerge);
}

// When the aura is switched off the rarity is not used, so Common is only a filler. Switching it
// on without an owner does nothing, as there is no card to read the rarity from.
void Character::SetRarityAura(bool enabled) {
    if (!enabled) return SetRarityAuraNoPawn(false, Card::Rarity::Common);
    if (owner) SetRarityAuraNoPawn(true, Card::GetRarity(owner->CardId()));
}

void Character::SetRarityAuraNoPawn(bool enabled, Card::Rarity rarity) {
    if (!skeleton) return;
    if (enabled) {
        skeleton->CreateRarityAura(rarity);
    } else {
        skeleton->DestroyRarityAura();
    }
}

void Character::SetCustomSortingLayer(int layer) {
    if (sortingGroup) sortingGroup->sortingLayer = layer;
}

void Character::SetCustomSortingOrder(int order) {
    if (sortingGroup) sortingGroup->sortingOrder = order;
}

void Character::SetCustomSortingGroup(int layer, int order) {
    SetCustomSortingLayer(layer);
    SetCustomSortingOrder(order);
}

Node* Character::GetSocket(CharacterSocket type) const {
    return skeleton ? skeleton->GetSocket(type) : nullptr;
}

// Returns null when the figure lacks the socket or the effect is empty. The effect becomes a child
// of the socket and so moves with it.
ParticleSystem* Character::AddParticleSystemToSocket(const Template& effect, CharacterSocket socket) {
    Node* parent = GetSocket(socket);
    if (!parent || !effect) return nullptr;
    return Instantiate(effect, parent).Get<ParticleSystem>();
}

void Character::HideShadow() {
    if (skeleton) skeleton->ToggleShadow(false);
}

int Character::ReferenceCount(const CharacterReference& reference) {
    return reference ? Assets::UseCount(reference.Asset()) : 0;
}

namespace {

// A node for a part of the drawing, below the bone that `link` names, at the offset it has from that joint.
Node& AttachToBone(Node& figure, const ArtFile& file, const ArtPart& part, std::string_view link, std::string name) {
    // A part whose bone is not among the file's points hangs from the figure itself. Otherwise the
    // bone's node must already exist, so a bone has to be attached before whatever hangs from it.
    // The offset is the difference between the two drawing positions: a bone at (10, 40) and a
    // part at (14, 50) give (4, 10), converted to world units.
    const ArtPart* bone = file.FindPoint(part.Attribute(link));
    Node& node = (bone ? *figure.FindDescendant(bone->name) : figure).AddChild(std::move(name));
    node.SetLocalPosition({file.ToWorld(part.position - (bone ? bone->position : Vector2())), 0});
    return node;
}

// The glows are shaped by the figure: the haze fills the body, and the eye light is as wide as the eyes.
EnemyGlowSettings GlowSettingsOf(const ArtFile& file, const std::string& stars) {
    EnemyGlowSettings settings;
    const ArtPart* socket = file.FindPoint("socketEnemyGlow");
    const ArtPart* body = file.FindPoint("socketHit");
    // Without the glow socket there is nothing to measure from, so the default settings stand.
    if (!socket) return settings;
    float eyesWidth = 0.3f;
    float figureHeight = 1.6f;
    for (const ArtPart& part : file.sprites) {
        // The attribute lists the star levels that show the part, and a part without it belongs to
        // each level. With "23" a part is used for levels 2 and 3 and skipped for 1.
        if (part.Attribute("stars", stars).find(stars) == std::string_view::npos) continue;
        if (part.Attribute("eyes") == "open") eyesWidth = part.sprite.WorldSize().x;
        // The height is estimated from the body sprite and never drops below 1.6: a body 1.0 high
        // gives 2.2, while one of 0.5 would give 1.1 and so stays at 1.6.
        if (part.name.starts_with("body")) figureHeight = std::max(figureHeight, part.sprite.WorldSize().y * 2.2f);
    }
    settings.eyeGlowStartSize = {eyesWidth * 0.9f, eyesWidth * 1.2f};
    settings.eyeGlowRadius = eyesWidth * 0.25f;
    settings.eyeGlowScale = {1.4f, 0.5f, 1};
    if (body) {
        // A quarter of the way from the glow socket towards the hit socket.
        const Vector2 offset = file.ToWorld(body->position - socket->position);
        settings.glowPosition = {offset * 0.25f, 0}; // just below the eyes, to rim the head and shoulders
    }
    settings.glowStartSize = {figureHeight * 1.05f, figureHeight * 1.2f};
    settings.glowRadius = figureHeight * 0.18f;
    settings.glowScale = {0.8f, 1.3f, 1};
    return settings;
}

} // namespace

// Throws if the art catalogue has no such file. The points are attached first, because both the
// socket search and the sprites look up their nodes.
Character& BuildCharacter(Node& node, const std::string& art, int starLevel, const CharacterMotion& motion) {
    const ArtFile* file = ArtCatalogue::Baked().FindFile(art);
    if (!file) throw std::invalid_argument("There is no figure " + art);
    auto& character = node.Add<Character>();
    character.sortingGroup = node.Add<SortingGroup>();
    auto& skeleton = node.Add<Skeleton>();
    character.skeleton = skeleton;
    auto& shadow = node.AddChild("Shadow").Add<SpriteRenderer>(Sprite("heroes/shadow"));
    // The sprites of the figure count up from 0, so the shadow lies beneath them.
    shadow.sortingOrder = -1;
    skeleton.shadow = shadow;

    Node& figure = node.AddChild("Figure");
    for (const ArtPart& point : file->points) {
        // A joint names the one above it as its parent; a point without that attribute is placed
        // by its bone.
        AttachToBone(figure, *file, point, point.attributes.contains("parent") ? "parent" : "bone", point.name);
    }
    for (const CharacterSocket type : EnumValues<CharacterSocket>()) {
        // A socket the drawing does not have is left out of the list, so not every figure offers
        // every socket.
        if (Node* socket = figure.FindDescendant("socket" + EnumName(type)))
            skeleton.sockets.push_back({type, *socket});
    }
    const std::string stars = std::to_string(starLevel);
    for (const ArtPart& part : file->sprites) {
        if (part.Attribute("stars", stars).find(stars) == std::string_view::npos) continue;
        const std::string eyes(part.Attribute("eyes"));
        // The clips find a face by its look, and the arrow that leaves a bow as "shot".
        std::string name = eyes.empty() ? part.name + " art" : "eyes " + eyes;
        if (part.attributes.contains("shot")) name = "shot";
        Node& piece = AttachToBone(figure, *file, part, "bone", std::move(name));
        // A face has one sprite for each look, and the figure starts with only the open eyes
        // showing.
        piece.SetActive(eyes.empty() || eyes == "open");
        auto& mesh = piece.Add<SpriteRenderer>(part.sprite);
        // Numbered by the count so far, so sprites stack in the order of the file. Parts skipped
        // for this star level leave no gap. It must be read before the sprite is added to the
        // list.
        mesh.sortingOrder = static_cast<int>(character.meshes.size());
        character.meshes.emplace_back(mesh);
    }
    // Both lists hold the same sprites, so colour and desaturation reach the whole figure.
    character.skinnedMeshRenderers = character.meshes;
    skeleton.mainEyeSettings = GlowSettingsOf(*file, stars);
    character.projectileSocket = figure.FindDescendant("socketProjectile");
    character.projectileHitSocket = figure.FindDescendant("socketHit");

    auto& events = node.Add<ParticleAnimationEvents>();
    events.parameters = CharacterAttackParticles(motion.style);
    events.UpdateEventList();
    character.particleAnimationEvents = events;
    character.numOfAttackAnimations = characterAttackVariants;
    character.animator = node.Add<Animator>(CharacterAnimations(motion));
    return character;
}

namespace {

// A trait without a case here counts as having no special attack, so a new one that has an
// animation must be added.
bool HasSpecialAttack(TraitType trait) {
    using enum TraitType;
    switch (trait) {
        case Barrage:
        case Earthquake:
        case SuperShield:
        case BatSonar:
        case SmashAttack:
        case Taunt:
            return true;
        default:
            return false;
    }
}

// The figures of every skin of the unit, registered once.
void RegisterCharacters(const UnitAsset& unit) {
    for (const CharacterSkin& skin : unit.characterSkins) {
        for (int level = 1; level <= 3; ++level) {
            const CharacterReference reference = skin.GetCharacterReference(level);
            // This runs on each load, so figures that are already there are skipped. The id is
            // made of art and level alone, so skins with the same art share the figure registered
            // first, with its motion and projectile.
            if (Assets::Exists(reference.Asset())) continue;
            const CharacterMotion motion{unit.attackStyle, unit.attackTime, unit.attackAniamtionLength};
            // The unit needs a projectile entry for each star level: level 3 reads index 2.
            const ProjectileId shot = unit.projectiles.at(static_cast<std::size_t>(level - 1));
            // A special attack ID of -1 marks a unit without one.
            const int special = HasSpecialAttack(unit.trait) ? characterSpecialAttackVariant : -1;
            // Everything is captured by value, because the builder runs later, when the unit and
            // skin passed here may be gone.
            Assets::Register(reference.Asset(), [=, art = skin.art](Node& node) {
                Character& rig = BuildCharacter(node, art, level, motion);
                rig.projectile = shot;
                rig.specialAttackID = special;
            });
        }
        RegisterCharacterHead(skin);
    }
}

} // namespace

// Gives an empty reference for a level outside 1 to 3 or a skin without art, which callers have to
// test. Art "a" at level 2 becomes "rigs/a/2".
CharacterReference CharacterSkin::GetCharacterReference(int starLevel) const {
    if (starLevel < 1 || starLevel > 3 || art.empty()) return {};
    return CharacterReference(Format("rigs/{0}/{1}", art, starLevel));
}

Load<Character> CharacterSkin::InstantiateAsyncCharacter(int level, Node& parent) const {
    Load<Character> load;
    const CharacterReference reference = GetCharacterReference(level);
    if (!reference) {
        DevLog::LogError("UnitAsset", "[UnitAsset] LoadCharacter could not find the correct Reference for Level {0}",
                         level);
        // The load is completed with null instead of being left open, so a sequence that awaits it
        // goes on and can test the result.
        load.Complete(nullptr);
        return load;
    }
    return UnitAsset::InstantiateAsyncCharacter(reference, parent);
}

namespace {

// A saved skin index that the unit no longer has is logged and shown as the default skin, so that the hero keeps its
// figure on the field and its head in the lists. None only for a unit without skins.
const CharacterSkin* SkinOrDefault(const UnitAsset& unit, int skinIndex, const std::string& error) {
    if (const CharacterSkin* skin = unit.GetSkin(skinIndex)) return skin;
    DevLog::LogError("UnitAsset", error);
    return unit.GetSkin(0);
}

// A load that has already finished with null, for callers that await a result in any case.
template <class T>
Load<T> Failed() {
    Load<T> failed;
    failed.Complete(nullptr);
    return failed;
}

} // namespace

// Registration comes first, because the reference a skin returns is only an id and its figure has
// to exist before it can be instantiated. For a unit with two skins, index 7 logs an error and
// loads skin 0; for a unit with none the result is null.
Load<Character> InstantiateAsyncCharacter(const UnitAsset& unit, int starLevel, Node& parent, int skinIndex) {
    RegisterCharacters(unit);
    const CharacterSkin* skin =
        SkinOrDefault(unit, skinIndex,
                      Format("[UnitAsset] Load Character {0} could not find the correct Skin for skin index {1}",
                             unit.Name(), skinIndex));
    return skin ? skin->InstantiateAsyncCharacter(starLevel, parent) : Failed<Character>();
}

// Follows the same path as the figure, so a bad skin index falls back to the same skin in both
// places.
Load<UI_CharacterHead> InstantiateAsyncCharacterHead(const UnitAsset& unit, Node& parent, int skinIndex) {
    RegisterCharacters(unit);
    const CharacterSkin* skin = SkinOrDefault(
        unit, skinIndex,
        Format("[UnitAsset] Load Character Head could not find the correct Skin for skin index {0}", skinIndex));
    return skin ? skin->InstantiateAsyncCharacterHead(parent) : Failed<UI_CharacterHead>();
}
