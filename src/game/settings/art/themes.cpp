/*
 * Loads the reward and question themes and looks them up by their enum value, taking the first
 * match.
 */
#include "game/settings/art/themes.h"

#include <algorithm>

#include "engine/records/data_file.h"
#include "game/settings/art/color_tag.h"

ArtSettings::Themes ArtSettings::Themes::Authored() {
    return LoadDataFile<Themes>("art/themes.json");
}

std::string ArtSettings::Themes::GetRewardAsText(RewardType type, int number) const {
    const auto theme = std::ranges::find(rewards, type, &RewardTheme::type);
    if (theme == rewards.end()) return "";
    // The picture stays outside the colour tag, so the theme's colour wraps the number alone.
    const std::string picture = theme->spriteID < 0 ? "" : "<sprite=" + std::to_string(theme->spriteID) + ">";
    return picture + ColorTag(theme->color, std::to_string(number));
}

const QuestionTheme* ArtSettings::Themes::GetQuestionTheme(QuestionThemes theme) const {
    const auto entry = std::ranges::find(questions, theme, &QuestionTheme::theme);
    // Points into the vector, so it is valid only while questions is unchanged.
    return entry == questions.end() ? nullptr : &*entry;
}
