// Paints groups of pictures and texts in the five shades of a trait, from light to dark.
#pragma once

#include <array>
#include <vector>

#include "battle/traits/trait_type.h"
#include "engine/scene/node.h"

class Image;
class Text;
struct Color;
struct GameSettings;
struct TraitSettings;

class TraitColorScheme : public Component {
public:
    static constexpr int groupCount = 5;

    void Initialize(const GameSettings& settings);
    // Nothing for no trait, an unknown one, or before `Initialize`.
    void SetTrait(TraitType type);

    // The index is clamped to the five groups.
    std::vector<Ref<Image>>& GetColor(int index);
    std::vector<Ref<Text>>& GetText(int index);
    static void ApplyColor(const std::vector<Ref<Image>>& images, const Color& color);
    static void ApplyColor(const std::vector<Ref<Text>>& texts, const Color& color);

    std::array<std::vector<Ref<Image>>, groupCount> colors;
    std::array<std::vector<Ref<Text>>, groupCount> texts;

private:
    const TraitSettings* traitSettingsAsset = nullptr;
};
