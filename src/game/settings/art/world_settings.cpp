/*
 * Loads the world themes and picks stage art from their lists by clamped index; an unknown theme
 * throws, while empty lists merely give no art.
 */
#include "game/settings/art/world_settings.h"

#include <algorithm>
#include <stdexcept>

#include "engine/records/data_file.h"

namespace {

template <class T>
const T* Nearest(const std::vector<T>& entries, int index) {
    // With three entries, -1 gives the first and 7 the last. The empty check must come first,
    // since clamp needs a low bound that is not above the high one.
    return entries.empty() ? nullptr : &entries[std::clamp(index, 0, static_cast<int>(entries.size()) - 1)];
}

} // namespace

const StageScenery* ArtSettings::WorldSettings::GetBackground(int stageIndex) const {
    return Nearest(backgrounds, stageIndex);
}

Sprite ArtSettings::WorldSettings::GetStagePreview(int stageIndex) const {
    const Sprite* preview = Nearest(worldStagePreviews, stageIndex);
    return preview ? *preview : Sprite();
}

Sprite ArtSettings::WorldSettings::GetWorldPreview() const {
    // The last stage's preview stands for the whole world.
    return worldStagePreviews.empty() ? Sprite() : worldStagePreviews.back();
}

ArtSettings::WorldList ArtSettings::WorldList::Authored() {
    return LoadDataFile<WorldList>("art/worlds.json");
}

const ArtSettings::WorldSettings& ArtSettings::GetWorldSettings(WorldTheme theme) const {
    const auto world = std::ranges::find(worlds->worlds, theme, &WorldSettings::themeId);
    if (world == worlds->worlds.end()) throw std::out_of_range("The theme " + EnumName(theme) + " has no art");
    return *world;
}
