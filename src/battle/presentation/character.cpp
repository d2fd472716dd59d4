#include "battle/presentation/character.h"

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/format/format.h"
#include "engine/render/art_catalogue.h"
#include "engine/render/sprite_renderer.h"
#include "framework/logging/dev_log.h"
#include "game/cards/unit_asset.h"
#include "game/player/player_controller.h"

void Character::OnInitialize() {
    Player().onBattleSpeedChanged.AddLazyListener(this, &Character::SetBattleSpeed);
    SetBattleSpeed(Player().BattleSpeed());
}

void Character::Attack(float speed, bool doSpecialAttack) {
    animator->SetInteger("AttackVariant", doSpecialAttack ? 1 : 0);
    animator->SetTrigger("Attack");
    animator->SetFloat("AttackSpeed", speed);
}

void Character::Die() {
    animator->ResetTrigger("Attack");
    animator->SetBool("Die", true);
    animator->SetBool("DeathPlaying", true);
}

void Character::Revive() {
    animator->SetBool("Die", false);
    animator->SetBool("DeathPlaying", false);
}

void Character::StartMerge(AnimatorId trigger, bool isThreeStar) {
    animator->SetTrigger(trigger);
    animator->SetBool("ThreeStarMerge", isThreeStar);
}

void Character::SetSpriteColor(const Color& color) {
    if (std::exchange(spriteColor, color) == color) return;
    for (const Ref<SpriteRenderer>& mesh : meshes) mesh->color = color;
}

void Character::ActivateSaturatedColor(const Color& color, float brightness) {
    for (const Ref<SpriteRenderer>& mesh : meshes) {
        mesh->effects = {.desaturation = 1, .desaturatedTint = color, .desaturatedBrightness = brightness};
    }
}

Node* Character::GetSocket(CharacterSocket type) const {
    return GetNode().FindDescendant("socket" + EnumName(type));
}

namespace {

// A node for a part of the drawing, below the bone that `link` names, at the offset it has from that joint.
Node& AttachToBone(Node& figure, const ArtFile& file, const ArtPart& part, std::string_view link, std::string name) {
    const ArtPart* bone = file.FindPoint(part.Attribute(link));
    Node& node = (bone ? *figure.FindDescendant(bone->name) : figure).AddChild(std::move(name));
    node.SetLocalPosition({file.ToWorld(part.position - (bone ? bone->position : Vector2())), 0});
    return node;
}

} // namespace

Character& BuildCharacter(Node& node, const std::string& art, int starLevel, const CharacterMotion& motion) {
    const ArtFile* file = ArtCatalogue::Baked().FindFile(art);
    if (!file) throw std::invalid_argument("There is no figure " + art);
    auto& character = node.Add<Character>();
    node.Add<SortingGroup>();
    node.AddChild("Shadow").Add<SpriteRenderer>(Sprite("heroes/shadow")).sortingOrder = -1;

    Node& figure = node.AddChild("Figure");
    for (const ArtPart& point : file->points) {
        AttachToBone(figure, *file, point, point.attributes.contains("parent") ? "parent" : "bone", point.name);
    }
    const std::string stars = std::to_string(starLevel);
    for (const ArtPart& part : file->sprites) {
        if (part.Attribute("stars", stars).find(stars) == std::string_view::npos) continue;
        const std::string eyes(part.Attribute("eyes"));
        Node& piece = AttachToBone(figure, *file, part, "bone", eyes.empty() ? part.name + " art" : "eyes " + eyes);
        piece.SetActive(eyes.empty() || eyes == "open");
        auto& mesh = piece.Add<SpriteRenderer>(part.sprite);
        mesh.sortingOrder = static_cast<int>(character.meshes.size());
        character.meshes.emplace_back(mesh);
    }
    character.projectileSocket = figure.FindDescendant("socketProjectile");
    character.projectileHitSocket = figure.FindDescendant("socketHit");
    character.animator = node.Add<Animator>(CharacterAnimations(motion));
    return character;
}

Load<Character> InstantiateAsyncCharacter(const UnitAsset& unit, int starLevel, Node& parent, int skinIndex) {
    const CharacterSkin* skin = unit.GetSkin(skinIndex);
    const std::string art = (skin ? *skin : unit.characterSkins.at(0)).art;
    const std::string id = Format("rigs/{0}/{1}", art, starLevel);
    if (!Assets::Exists(id)) {
        const CharacterMotion motion{unit.attackStyle, unit.attackTime, unit.attackAniamtionLength};
        const ProjectileId shot = unit.projectiles.at(static_cast<std::size_t>(starLevel - 1));
        Assets::Register(id, [=](Node& node) { BuildCharacter(node, art, starLevel, motion).projectile = shot; });
    }

    // With no owner, so that whoever waits for the figure also hears when its parent has gone.
    const Load<Character> load;
    const auto onLoaded = [load, id, holder = Ref(parent)](Node* node) {
        if (!node && holder && !holder->IsDoomed()) DevLog::LogError("Character", "Could not load {0}", id);
        load.Complete(node ? node->Get<Character>() : nullptr);
    };
    Assets::InstantiateAsync(id, &parent).Then(static_cast<Object*>(nullptr), onLoaded);
    return load;
}
