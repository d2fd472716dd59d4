// What the rest of the game needs to ask the tutorial: the interface elements and inputs that a running step can block
// or hide, and the saved state of one step. Cheap to include anywhere.
#pragma once

#include "engine/records/named_enum.h"

// The values are stored in the steps' lists, so they never change; there is no 17.
NAMED_ENUM(Element, None = 0, InputSystem = 1, StartBattleButton = 2, BattlePrepUI = 3, WorldsScreen = 4,
           UpgradeScreen = 5, HoverOverSquares = 6, WorldSelectionArrows = 7, CollectionScreen = 8, SetupScreen = 9,
           StartRunButton = 10, ScrollCollection = 11, CollectionSorting = 12, EventsScreen = 13, ShopScreen = 14,
           TapUnit = 15, LootboxInfoButton = 16, OtherThanFirstTutorialQuest = 18, Quests = 19,
           BattlePassMilestones = 20, BattlePassTopBar = 21, LeaderboardClose = 22, WorldSelectScroll = 23,
           RollHeroesInArenaEvent = 24, SettingsButton = 25, DiscordButton = 26, BattlePassButton = 27,
           StageSelectScroll = 28, StagesBackButton = 29, CollectionDetailCloseButton = 30);

// Steps write only Completed; Ignored counts as Completed wherever it is read.
NAMED_ENUM(TutorialState, NotStarted = 0, Completed = 1, Ignored = 2);
