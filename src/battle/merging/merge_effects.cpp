/*
 * Registers the light effects of a merge as templates, each a set of sprites that scale, turn and
 * fade on their own animator. RegisterMergeEffects holds the timing and sizes, and
 * RegisterMergeEffect turns them into a builder that runs when an effect is instantiated.
 */
#include "battle/merging/merge_effects.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite_renderer.h"
#include "ui/kit/icons.h"
#include "ui/kit/theme.h"

namespace {

// One shape that swells or shrinks over a unit's chest. Widths are in world units.
struct MergeFlash {
    NamedSprite shape;
    Tone tone;
    float start;
    float duration;
    float fromWidth;
    float toWidth;
};

// The builder runs long after this call, so it owns its list of flashes.
void RegisterMergeEffect(const std::string& name, std::vector<MergeFlash> flashes) {
    Assets::Register("effects/" + name, [flashes = std::move(flashes)](Node& node) {
        for (const auto& [shape, tone, start, duration, fromWidth, toWidth] : flashes) {
            Node& flash = node.AddChild("Flash");
            flash.SetLocalPosition({0, 0.9f, 0});
            auto& picture = flash.Add<SpriteRenderer>(shape);
            picture.color = Theme::Light(tone);
            picture.sortingOrder = -1; // behind the figure
            const float width = picture.sprite.WorldSize().x;
            const float end = start + duration;
            // The keys are scales, so world widths are divided by the sprite's own width: on a
            // sprite 2 wide, 0.5 to 2.6 becomes 0.25 to 1.3. Opacity peaks 15% into the flash: one
            // that starts at 0.5 and lasts 0.6 peaks at 0.59 and is gone at 1.1.
            flash.Add<Animator>(AnimationClip()
                                    .Scale("", {{start, fromWidth / width}, {end, toWidth / width, Ease::Out}})
                                    .Rotate("", {{start, 0}, {end, -50, Ease::Linear}})
                                    .Alpha("", {{start, 0}, {start + duration * 0.15f, 0.9f}, {end, 0, Ease::In}}));
            // Keeps a flash with a later start invisible until its animation raises the alpha.
            picture.color.a = 0;
        }
    });
}

} // namespace

void RegisterMergeEffects() {
    for (const auto& [suffix, tone] : {std::pair("", Tone::Gold), std::pair("_3", Tone::Violet)}) {
        RegisterMergeEffect(std::string("merge_disappear") + suffix, {{Shapes::ring, tone, 0, 0.4f, 0.5f, 2.6f}});
        // The ring closes in over 0.6, and the glow and rays burst outwards just before it is
        // gone. This matches the default first delay of a merge, when the new figure appears.
        RegisterMergeEffect(std::string("merge_fusion") + suffix, {{Shapes::ring, tone, 0, 0.6f, 5, 0.5f},
                                                                   {Shapes::glow, tone, 0.5f, 0.6f, 3, 6},
                                                                   {Shapes::rays, tone, 0.55f, 0.9f, 2, 6.5f}});
    }
    RegisterMergeEffect("merge_start_3", {{Shapes::ring, Tone::Gold, 0.1f, 0.5f, 8, 0.5f}});
    RegisterMergeEffect("merge_transform_3",
                        {{Shapes::ring, Tone::Gold, 0, 0.7f, 1, 9}, {Shapes::sparkle, Tone::Gold, 0, 0.5f, 1, 5}});
}
