// How the quest strip looks in each mode: where it sits, and the tones of its buttons, bars and bursts.
#pragma once

#include <vector>

#include "game/settings/art_settings.h"
#include "modes/quests/quest_data.h"
#include "ui/kit/theme.h"

struct ArtSettings::QuestVisuals {
    struct QuestVisualSetting {
        QuestType type = QuestType::None;
        float yPosition = 0; // of the strip, from the top of the screen's content
        Tone buttonTone = Tone::Gold;
        Tone fillbarTone = Tone::Green;
        Tone particleTone = Tone::Gold;
    };

    std::vector<QuestVisualSetting> settings;

    static QuestVisuals Authored();

    // The first for the type, or none.
    const QuestVisualSetting* Get(QuestType type) const;
};
