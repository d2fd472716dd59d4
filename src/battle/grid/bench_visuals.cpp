/*
 * Rebuilds the bench's separators and its optional extra piece from the world's art, then
 * stretches the seat to the number of places; the old pieces are destroyed first, so it can be
 * called again.
 */
#include "battle/grid/bench_visuals.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "framework/extensions/utility_extensions.h"

void BenchVisuals::UpdateBench(const ArtSettings::WorldSettings::Bench& art, int places) {
    UtilityExtensions::DestroyChildren(lineParent);
    const auto addPiece = [this](const char* name, const Sprite& sprite, float x) {
        Node& node = lineParent->AddChild(name);
        node.SetLocalPosition({x, 0, 0});
        node.Add<SpriteRenderer>(sprite);
    };

    const int separators = art.isSeparatorSeat ? places : places - 1;
    for (int i = 0; i < separators; ++i) {
        // Centred around the middle: three separators stand at -1, 0 and 1 times the single width.
        addPiece("Separator", art.separator, art.singleWidth * static_cast<float>(2 * i + 1 - separators) * 0.5f);
    }
    if (places > art.placeAdditionIfSizeIsAbove) addPiece("Addition", art.addition, 0);

    spriteRenderer->sprite = art.sprite;
    spriteRenderer->size = {art.singleWidth * static_cast<float>(places) + art.additionalWidth,
                            art.sprite.WorldSize().y};
}
