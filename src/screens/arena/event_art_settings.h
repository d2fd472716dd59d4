// How the arena looks: a banner for each rank, and the colours of the leaderboard's reward bands.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "modes/arena/event_rank_type.h"
#include "ui/kit/theme.h"

struct EventArtSettings {
    struct Banner {
        EventRankType rank = EventRankType::None;
        Tone tone = Tone::Grey;
        Sprite icon;
        Color color = Theme::white; // of the rating beside it
        std::string title;
    };

    struct RankColors {
        Color textColor = Theme::white;
        Color glowColor = Theme::white;
    };

    std::vector<Banner> banners;
    Banner fallback;
    // One for each reward band of the leaderboard, in the bands' order.
    std::vector<RankColors> rankColors;

    static EventArtSettings Authored();

    // The first banner of the rank, or the fallback.
    const Banner& GetBanner(EventRankType rank) const;
    // None for a band without colours.
    const RankColors* GetRankColors(int bandIndex) const;
};
