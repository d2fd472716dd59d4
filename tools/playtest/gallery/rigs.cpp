// Strips of the figures' movements: each row is one state of the rig, seen at even steps through its clip, from the
// wind-up to the follow-through. And the heads and flat previews that the cards and lists show.
#include "battle/presentation/character.h"
#include "battle/presentation/effect_controller.h"
#include "battle/presentation/particle_pools.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "gallery/gallery.h"
#include "game/root/game_controller.h"
#include "ui/kit/theme.h"

namespace {

// One row of a picture. FightingStrips and FateStrips list these as aggregates, so {"Idle", 1.6f}
// leaves `from` false and `setup` empty; a new field belongs at the end, or those lists change
// their meaning.
struct Strip {
    std::string state;
    float length;      // seconds of the clip that the row covers
    // When true, BuildStrips does not play the state itself, and the parameters that `setup` sets
    // have to bring the animator there. When false the state is played by name, even if a setup
    // ran first.
    bool from = false; // a row that needs parameters, set before its state starts
    // May be empty, so it is tested before it is called.
    std::function<void(Animator&)> setup;
};

struct Subject {
    std::string art;
    CharacterMotion motion;
    std::vector<Strip> strips;
};

// Needs to be at least 2, since the moments are spaced by dividing by frames - 1.
constexpr int frames = 6;
constexpr float cellWidth = 2.9f;
constexpr float rowHeight = 3.1f;
constexpr float settle = 0.5f; // seconds in which every figure reaches its moment

// Lays the picture out with its origin at the top left: columns run to the right and rows run down
// into negative y. The view is 0.8 taller than the rows and its centre sits 0.2 below theirs, so
// 0.2 stays free above the first row and 0.6 below the last.
Node& BuildBackdrop(Node& scene, float width, float height) {
    auto& camera = scene.AddChild("Camera").Add<Camera>();
    camera.orthographic = true;
    constexpr float margin = 0.4f;
    camera.orthographicSize = height / 2 + margin;
    camera.backgroundColor = Theme::Light(Tone::Blue);
    camera.GetNode().SetLocalPosition({width / 2, -height / 2 - margin / 2, -20});
    // The loop gives one band for each row height in `height`: 18.6 makes six, and the exact
    // multiple ends the loop before a seventh.
    for (int row = 0; row * rowHeight < height; ++row) {
        Node& band = scene.AddChild("Band");
        // The first band is centred at y = -2.542, which is 82% of the way down its row. Its z of
        // 1 is further from the camera at -20 than the figures at 0.
        band.SetLocalPosition({width / 2, -row * rowHeight - rowHeight * 0.82f, 1});
        auto& ground = band.Add<SpriteRenderer>(Sprite("ui/shapes/rounded"));
        ground.drawMode = SpriteRenderer::DrawMode::Sliced;
        ground.size = {width - 0.4f, 0.5f};
        // Even rows get the stronger band, so that neighbouring rows can be told apart.
        ground.color = Theme::white.WithAlpha(row % 2 ? 0.35f : 0.6f);
        ground.sortingOrder = -10;
    }
    return scene;
}

// Each figure plays its row's state at the pace that brings it to its frame's moment after `settle` seconds, and is
// then held there.
std::vector<Ref<Animator>> BuildStrips(Node& scene, const Subject& subject) {
    std::vector<Ref<Animator>> animators;
    for (int row = 0; row < std::ssize(subject.strips); ++row) {
        const Strip& strip = subject.strips[static_cast<std::size_t>(row)];
        for (int frame = 0; frame < frames; ++frame) {
            Node& cell = scene.AddChild(strip.state + std::to_string(frame));
            // The cell's origin is the middle of its column and 0.2 above the bottom of its row:
            // frame 0 of the first row is at (1.45, -2.9), frame 5 at (15.95, -2.9).
            cell.SetLocalPosition({(frame + 0.5f) * cellWidth, -(row + 1) * rowHeight + 0.2f, 0});
            Character& rig = BuildCharacter(cell, subject.art, 2, subject.motion);
            Animator& animator = *rig.animator;
            // Dividing by frames - 1 puts the first figure at the clip's start and the last at its
            // end: a length of 1.6 gives 0, 0.32, 0.64, 0.96, 1.28 and 1.6.
            const float moment = strip.length * static_cast<float>(frame) / (frames - 1);
            // A moment of 1.6 gives a speed of 3.2, which covers 1.6 seconds of clip in the 0.5
            // that are waited. The floor of 0.001 keeps the first figure's speed at 0.002 and not
            // at zero, where its clip would not advance at all.
            animator.SetSpeed(std::max(moment, 0.001f) / settle);
            // Parameters are set before the state is played, so a held state finds its flag
            // already on.
            if (strip.setup) strip.setup(animator);
            if (!strip.from) animator.Play(AnimatorId(strip.state));
            animators.emplace_back(animator);
        }
    }
    return animators;
}

// Takes one picture of one subject and leaves nothing behind for the next. The scene is as wide as
// the six frames and as high as the subject's strips, so six rows make 17.4 by 18.6.
void ShowSubject(Driver& driver, Album& album, const std::string& caption, const Subject& subject) {
    Node& scene = Instantiate([&](Node& root) {
        BuildBackdrop(root, frames * cellWidth, static_cast<float>(subject.strips.size()) * rowHeight);
    });
    const std::vector<Ref<Animator>> animators = BuildStrips(scene, subject);
    driver.Wait(settle);
    // All figures reach their moments together after `settle`, though each runs at its own speed;
    // stopping them here keeps them from running on while the picture is taken.
    for (const Ref<Animator>& animator : animators) animator->SetSpeed(0);
    driver.Step();
    album.Take(caption);
    scene.Destroy();
    // A frame passes after the destruction, before the next subject builds its scene.
    driver.Step();
}

// The ordinary attacks are triggered, so that the figure takes the way that a battle takes.
Strip AttackStrip(int variant, const CharacterMotion& motion) {
    // With `from` set, the name "Attack0" or "Attack1" only labels the cells, and the trigger
    // starts the attack. The variant is captured by value because the function is called long
    // after this one has returned.
    return {"Attack" + std::to_string(variant), motion.attackLength, true, [variant](Animator& animator) {
                // The variant comes before the trigger, so that it is in place when the attack is
                // chosen.
                animator.SetInteger("AttackVariant", variant);
                animator.SetTrigger("Attack");
            }};
}

// A state that lasts while a flag is set.
Strip HeldStrip(const std::string& state, float length, const char* flag) {
    // The state is both flagged and played: the flag keeps the animator from leaving it during the
    // wait. Only the pointer to the flag's name is captured, so callers pass string literals.
    return {state, length, false, [flag](Animator& animator) { animator.SetBool(flag, true); }};
}

// Only attackLength is read from the motion, and it sets the length of both attack rows and of the
// special.
std::vector<Strip> FightingStrips(const CharacterMotion& motion) {
    return {{"Idle", 1.6f},         HeldStrip("Walk", 0.56f, "Walk"), AttackStrip(0, motion),
            AttackStrip(1, motion), {"Special", motion.attackLength}, {"Counter", 0.6f}};
}

std::vector<Strip> FateStrips() {
    // The first three rows need their flags to last; the other four are played by name alone.
    // Seven rows make this picture 21.7 high.
    return {HeldStrip("Die", 0.9f, "Die"), HeldStrip("Stun", 0.9f, "Stun"), HeldStrip("Sit", 1.6f, "Sit"),
            {"Merge Source 3", 0.6f},      {"Merge Target", 0.8f},          {"Entrance", 1},
            {"VortexSuck", 1.2f}};
}

void ShowRigs(Driver& driver, Album& album) {
    const CharacterMotion quick{AttackStyle::Slash, 0.4f, 0.8f};
    // Changes the style and keeps the timing, which is why the strips below can be built from
    // `quick` whatever the style.
    const auto with = [&](AttackStyle style) { return CharacterMotion{style, quick.attackTime, quick.attackLength}; };
    ShowSubject(driver, album, "slash", {"heroes/pip", with(AttackStyle::Slash), FightingStrips(quick)});
    ShowSubject(driver, album, "smash", {"heroes/sir_bramble", with(AttackStyle::Smash), FightingStrips(quick)});
    ShowSubject(driver, album, "stab", {"heroes/pilfer", with(AttackStyle::Stab), FightingStrips(quick)});
    ShowSubject(driver, album, "punch", {"heroes/ruby_jab", with(AttackStyle::Punch), FightingStrips(quick)});
    ShowSubject(driver, album, "bow", {"heroes/wren", with(AttackStyle::Bow), FightingStrips(quick)});
    ShowSubject(driver, album, "gun", {"heroes/burrows", with(AttackStyle::Gun), FightingStrips(quick)});
    ShowSubject(driver, album, "cast", {"heroes/fizzwick", with(AttackStyle::Cast), FightingStrips(quick)});
    ShowSubject(driver, album, "throw", {"heroes/patch", with(AttackStyle::Throw), FightingStrips(quick)});
    ShowSubject(driver, album, "fates", {"heroes/goldmane", with(AttackStyle::Slash), FateStrips()});
}

// A row of heads over a row of previews.
void ShowPortraits(Driver& driver, Album& album) {
    const std::vector<std::string> heroes{
        "pip", "wren", "sir_bramble", "fizzwick", "prince_aurel", "captain_marisol", "nurse_bonbon", "gloop"};
    // Eight heroes at 2.2 each make 17.6, and the same 2.2 spaces the heads and previews below.
    const float width = static_cast<float>(heroes.size()) * 2.2f;
    Node& scene = Instantiate([&](Node& root) { BuildBackdrop(root, width, 2 * rowHeight); });
    for (int i = 0; i < std::ssize(heroes); ++i) {
        const std::string art = "heroes/" + heroes[static_cast<std::size_t>(i)];
        Node& head = scene.AddChild("Head");
        head.SetLocalPosition({(i + 0.5f) * 2.2f, -rowHeight * 0.5f, 0});
        head.SetLocalScale(1.6f);
        BuildCharacterHead(head, art);
        Node& preview = scene.AddChild("Preview");
        // The previews stand 0.2 above the bottom of the second row, at y = -6, under the heads at
        // -1.55.
        preview.SetLocalPosition({(i + 0.5f) * 2.2f, -2 * rowHeight + 0.2f, 0});
        BuildCharacterPreview(preview, art);
    }
    driver.Step();
    album.Take("heads");
    scene.Destroy();
}

// What a figure borrows from the effects: the glows and auras, each on its own, over the ground of a field.
void ShowLooks(Driver& driver, Album& album) {
    // The glows and the clone effect come from the running game's controllers, so the game has to
    // be up before they are fetched.
    driver.WaitForGame();
    EffectController& fx = *GameController::Current()->effects;
    struct Look {
        std::string art;
        int stars;
        std::function<void(Character&)> show;
    };
    // One entry is one column. The last function holds a reference to `fx`, which belongs to the
    // game and outlives this list.
    const std::vector<Look> looks{
        {"heroes/grubnash", 2, [](Character& rig) { rig.SetEnemyGlowEnabled(true); }},
        {"heroes/diva_echo", 2, [](Character& rig) { rig.SetRarityAuraNoPawn(true, Card::Rarity::Epic); }},
        {"heroes/prince_aurel", 2, [](Character& rig) { rig.SetRarityAuraNoPawn(true, Card::Rarity::Legendary); }},
        {"heroes/sir_bramble", 1, [](Character& rig) { rig.SetMergableGlowEnabled(true, false); }},
        {"heroes/sir_bramble", 2, [](Character& rig) { rig.SetMergableGlowEnabled(true, true); }},
        {"heroes/gloop", 2, [&fx](Character& rig) {
             rig.ActivateSaturatedColor(Color::Hex(0x3fd0c9), 1.2f);
             LoopingParticlePool::SetParent(fx.cloneEffectPool->Activate(), *rig.GetSocket(CharacterSocket::Root));
         }}};
    const float width = static_cast<float>(looks.size()) * 2.6f;
    Node& scene = Instantiate([&](Node& root) { BuildBackdrop(root, width, rowHeight); });
    scene.SetLocalPosition({500, 500, 0}); // far from the game's own field
    // The backdrop adds the scene's camera, so the search always finds one.
    Camera& camera = *scene.GetAllInChildren<Camera>().front();
    camera.depth = 100; // over the game's own view
    camera.backgroundColor = Color::Hex(0xf1dcc0);
    for (int i = 0; i < std::ssize(looks); ++i) {
        const Look& look = looks[static_cast<std::size_t>(i)];
        Node& cell = scene.AddChild(look.art);
        cell.SetLocalPosition({(i + 0.5f) * 2.6f, -rowHeight + 0.2f, 0});
        Character& rig = BuildCharacter(cell, look.art, look.stars, {});
        // The rig gets the game's controller before its look is switched on.
        rig.Initialize(*GameController::Current());
        look.show(rig);
    }
    driver.Wait(1);
    album.Take("glows");
    scene.Destroy();
    driver.Step();
}

// The six-row pictures see 2 * (9.3 + 0.4) = 19.4 units in height, and a square image shows as
// much in width, enough for the 17.4 of the frames. More frames or fewer rows can cut off the
// sides.
const Registered<GalleryPage> rigsPage({.name = "rigs", .show = ShowRigs, .fixedSize = PixelSize{1080, 1080}});
// The view is 2 * (1.55 + 0.4) = 3.9 high and the image four times as wide as high, so it shows
// 15.6 units: exactly six looks at 2.6. A seventh needs a wider image.
const Registered<GalleryPage> looksPage(
    {.name = "looks", .show = ShowLooks, .startsGame = true, .fixedSize = PixelSize{1600, 400}});
// At three to one, a view 7 units high is 21 wide and holds the 17.6 of the eight heroes.
const Registered<GalleryPage> portraitsPage({.name = "portraits",
                                             .show = ShowPortraits,
                                             .fixedSize = PixelSize{1800, 600}});

} // namespace
