// The authored lines that the game's characters say in speech bubbles: on the leaderboard and its name entry, and on
// the offer pop-up.
#pragma once

#include <string>

#include "engine/records/record.h"

struct LeaderBoardSpeechBubbleSettings {
    std::string leaderboardDefault = "Battle for first place and for the best rewards!";
    std::string usernameDefault = "Don't fill any personal information!";
    std::string usernameTooShort = "You need at least 3 characters in your name!";
    std::string usernameTooLong = "You name is too long!";
    std::string usernameInappropriate = "What!? <color=#F22EBA>{0}</color>!? That is inappropriate! "; // {0}: the name

    RECORD(LeaderBoardSpeechBubbleSettings, leaderboardDefault, usernameDefault, usernameTooShort, usernameTooLong,
           usernameInappropriate);
};

struct OfferSpeechBubbleSettings {
    std::string valueText = "You get <size=200%>{0}x</size> more value!"; // {0}: the offer's worth
    std::string lastChanceText = "Buy now, or it's gone forever!";

    RECORD(OfferSpeechBubbleSettings, valueText, lastChanceText);
};

struct TextSettingsAsset {
    LeaderBoardSpeechBubbleSettings leaderBoardSpeechBubble;
    OfferSpeechBubbleSettings offerSpeechBubble;

    RECORD(TextSettingsAsset, leaderBoardSpeechBubble, offerSpeechBubble);

    static TextSettingsAsset Authored();
};
