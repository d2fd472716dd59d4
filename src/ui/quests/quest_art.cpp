#include "ui/quests/quest_art.h"

ArtSettings::QuestVisuals ArtSettings::QuestVisuals::Authored() {
    // The campaign's strip sits under the battle pass's bar; the arena's lower, under the event's banner.
    return {.settings = {{.type = QuestType::Campaign, .yPosition = -355},
                         {.type = QuestType::Event,
                          .yPosition = -420,
                          .buttonTone = Tone::Violet,
                          .fillbarTone = Tone::Blue,
                          .particleTone = Tone::Violet}}};
}

const ArtSettings::QuestVisuals::QuestVisualSetting* ArtSettings::QuestVisuals::Get(QuestType type) const {
    for (const QuestVisualSetting& setting : settings) {
        if (setting.type == type) return &setting;
    }
    return nullptr;
}
