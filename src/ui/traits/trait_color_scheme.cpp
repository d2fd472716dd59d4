/*
 * Holds pictures and texts in five groups and gives each group the shade of the same index from
 * the trait's settings. Initialize must come first, as SetTrait reads the settings it keeps.
 * Members added after a SetTrait stay unpainted until the next one.
 */
#include "ui/traits/trait_color_scheme.h"

#include <algorithm>

#include "battle/traits/trait_settings.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/settings/game_settings.h"

void TraitColorScheme::Initialize(const GameSettings& settings) {
    // Only the address is kept, so the settings asset must outlive this component.
    traitSettingsAsset = &*settings.traitSettings;
}

void TraitColorScheme::SetTrait(TraitType type) {
    if (type == TraitType::None || !traitSettingsAsset) return;
    const BaseTraitSettings* trait = traitSettingsAsset->GetTrait(type);
    if (!trait) return;
    for (int i = 0; i < groupCount; ++i) {
        const Color& shade = trait->colorScheme.at(static_cast<std::size_t>(i));
        ApplyColor(GetColor(i), shade);
        ApplyColor(GetText(i), shade);
    }
}

std::vector<Ref<Image>>& TraitColorScheme::GetColor(int index) {
    // An index of 7 gives group 4 and -1 gives group 0, so `at` does not throw here.
    return colors.at(static_cast<std::size_t>(std::clamp(index, 0, groupCount - 1)));
}

std::vector<Ref<Text>>& TraitColorScheme::GetText(int index) {
    return texts.at(static_cast<std::size_t>(std::clamp(index, 0, groupCount - 1)));
}

void TraitColorScheme::ApplyColor(const std::vector<Ref<Image>>& images, const Color& color) {
    for (const Ref<Image>& image : images) {
        if (image) image->SetColor(color);
    }
}

void TraitColorScheme::ApplyColor(const std::vector<Ref<Text>>& texts, const Color& color) {
    for (const Ref<Text>& text : texts) {
        if (text) text->SetColor(color);
    }
}
