/*
 * Tints the sprites of a hero's head and counts the live heads of each template. TrackReference
 * raises the count in a table held by the application, and OnDestroyed lowers it and releases the
 * template after the last head. SetLocked and SetSelected write the same colours, so the later
 * call wins.
 */
#include "screens/widgets/ui_character_head.h"

#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/core/application.h"
#include "engine/format/format.h"
#include "engine/render/sprite_renderer.h"

namespace {

// This run's count of live heads for each template.
struct HeadReferences {
    std::unordered_map<std::string, int> counts;
};

} // namespace

void UI_CharacterHead::SetLocked(bool isLocked) {
    Tint(isLocked ? lockedColor : unlockedColor);
}

void UI_CharacterHead::SetSelected(bool isSelected) {
    Tint(isSelected ? unlockedColor : notSelectedColor);
}

void UI_CharacterHead::Tint(const Color& color) {
    for (const Ref<SpriteRenderer>& image : images) {
        if (!image) return Log::Warning(Format("[UI_CharacterHead] missing image in {0}", GetNode().Name()));
        image->color = color;
    }
}

void UI_CharacterHead::FetchComponents() {
    images.clear();
    for (SpriteRenderer* image : GetNode().GetAllInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        images.emplace_back(*image);
    }
}

void UI_CharacterHead::TrackReference(std::string reference) {
    // A new template starts at 0, so its first head makes 1. Call this once per head, as
    // OnDestroyed takes off just one.
    ++App().Local<HeadReferences>().counts[reference];
    referenceSelf = std::move(reference);
}

int UI_CharacterHead::ReferenceCount(const std::string& reference) {
    const auto& counts = App().Local<HeadReferences>().counts;
    const auto found = counts.find(reference);
    return found == counts.end() ? 0 : found->second;
}

void UI_CharacterHead::OnDestroyed() {
    HeadReferences* references = referenceSelf.empty() ? nullptr : App().FindLocal<HeadReferences>();
    if (!references) return;
    int& count = references->counts[referenceSelf];
    // With three heads the count falls to 2, then 1, and the release waits for 0.
    if (--count > 0) return;
    count = 0;
    Assets::Release(referenceSelf);
}
