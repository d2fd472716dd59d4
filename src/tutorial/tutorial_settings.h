// What the tutorial's steps show and rig for a new player: one record for each step, with its texts, where its focus
// and text go (canvas units) and what it changes in the game.
#pragma once

#include <vector>

#include "economy/lootboxes/lootbox_id.h"
#include "engine/math/vector.h"
#include "engine/records/data_file.h"
#include "game/cards/card_id.h"
#include "modes/arena/event_difficulty_settings.h"
#include "modes/quests/quest_data.h"

// The quests that take the place of the campaign's while the tutorial runs.
struct TutorialQuests {
    // Empty until filled, so a TutorialQuests made without data brings no quests at all.
    std::vector<QuestState> states;

    // The fields are listed by hand: one that is added, renamed or removed above has to be changed
    // here too. The same goes for the other records below.
    RECORD(TutorialQuests, states);
};

// Each step has a member of its own, while steps of the same shape share a nested type. The nested
// types come first because the members hold them by value, and so need them complete.
struct TutorialSettings {
    // One button to point at.
    struct PressButtonSettings {
        // By default a step points with the hand and the focus and shows no text, though
        // textPosition and textContent hold values even while useText is false.
        bool useHand = true;
        bool useFocus = true;
        // Width, then height: 60 wide and 25 high.
        Vector2 focusSize{60, 25};
        bool useText = false;
        Vector2 textPosition{0, 70};
        std::string textContent = "Press Button";
        bool chooseSpecificCardButton = false; // not read
        CardID card = CardID::C_Ninja;         // not read

        RECORD(PressButtonSettings, useHand, useFocus, focusSize, useText, textPosition, textContent,
               chooseSpecificCardButton, card);
    };

    // Each button is a full record with its own switches, so the first can use the hand while the
    // second relies on text alone.
    struct PressTwoButtonSettings {
        PressButtonSettings button1;
        PressButtonSettings button2;

        RECORD(PressTwoButtonSettings, button1, button2);
    };

    // Inherits button1 and button2, so it can be passed wherever a PressTwoButtonSettings is
    // expected.
    struct PressThreeButtonSettings : PressTwoButtonSettings {
        PressButtonSettings button3;

        // Names the base and then only the field added here; button1 and button2 stay in the
        // base's own list.
        DERIVED_RECORD(PressThreeButtonSettings, PressTwoButtonSettings, button3);
    };

    struct BattlePassTutorialSettings : PressTwoButtonSettings {
        float activationDelay = 1; // seconds

        DERIVED_RECORD(BattlePassTutorialSettings, PressTwoButtonSettings, activationDelay);
    };

    // Derives from the button record instead of holding one, so its fields are reached directly,
    // as in completeQuest.focusSize.
    struct CompleteQuestSettings : PressButtonSettings {
        // Invalid until the data names a quest; the type has no usable quest of its own.
        QuestID questToComplete = QuestID::Invalid;

        DERIVED_RECORD(CompleteQuestSettings, PressButtonSettings, questToComplete);
    };

    // The first arena battles are gentler.
    struct MultiplayerEventChallengeRivals : PressThreeButtonSettings {
        // The record list repeats this name exactly as it is spelled, so the two have to be
        // changed together.
        float damageReduciton = 0.5f;
        int damageReductionBattleCount = 3;
        EventDifficultySettings difficultySettings;

        DERIVED_RECORD(MultiplayerEventChallengeRivals, PressThreeButtonSettings, damageReduciton,
                       damageReductionBattleCount, difficultySettings);
    };

    struct MultiplayerEventLeaderboardSettings : PressThreeButtonSettings {
        float minFocusShowTime = 1; // seconds

        DERIVED_RECORD(MultiplayerEventLeaderboardSettings, PressThreeButtonSettings, minFocusShowTime);
    };

    // Holds two button records but is no PressTwoButtonSettings, so it cannot be passed where one
    // is expected; its second record goes by questFocus.
    struct MultiplayerEventQuestsTutorialSettings {
        PressButtonSettings button1;
        PressButtonSettings questFocus;
        // Starts at 6 seconds, where the leaderboard's field of the same name starts at 1; the two
        // are set separately.
        float minFocusShowTime = 6; // seconds

        RECORD(MultiplayerEventQuestsTutorialSettings, button1, questFocus, minFocusShowTime);
    };

    struct MultiplayerEventTutorialSettings : PressTwoButtonSettings {
        float delayBeforeFinalizeButtonPrompt = 2; // seconds

        DERIVED_RECORD(MultiplayerEventTutorialSettings, PressTwoButtonSettings, delayBeforeFinalizeButtonPrompt);
    };

    struct PlacementTutorialSettings {
        Vector2Int targetDragPosition{3, 5}; // not read
        Vector2 textPosition{0, 50};
        // A point in the world, while textPosition is in canvas units: the two cannot be compared
        // or copied from one to the other.
        Vector2 focusPosition{-5.3f, -3.5f}; // world units
        Vector2 focusSize{550, 900};
        float pressHandDelay = 1.9f; // seconds
        std::string textContent = "Freely position your Hero";

        RECORD(PlacementTutorialSettings, targetDragPosition, textPosition, focusPosition, focusSize, pressHandDelay,
               textContent);
    };

    // A hero roll whose cards are chosen in advance.
    struct RiggedSelection {
        // Nothing here ties the options to cardToChoose. By default C_Knight is the second of the
        // three; when the options change, check that the chosen card is still among them.
        std::vector<CardID> options{CardID::C_Swordfighter, CardID::C_Knight, CardID::C_Crossbow};
        bool forcePickedCard = true;
        CardID cardToChoose = CardID::C_Knight;
        bool useHand = true;
        bool useFocus = true;
        Vector2 focusSize{50, 70};
        bool useText = true;
        Vector2 textPosition{0, 70};
        std::string textContent = "Press to Select Hero";
        bool spawnSpecificGridSquare = true;
        // Whole numbers, because this is a square of the grid and not a place on the canvas like
        // textPosition.
        Vector2Int position{3, 3};
        bool enablefallbackPosition = false; // not read
        Vector2Int fallbackPosition{2, 2};
        bool triggerAtSpecificTime = false; // not read
        int roundToTrigger = 1;
        int runToTrigger = 2;

        RECORD(RiggedSelection, options, forcePickedCard, cardToChoose, useHand, useFocus, focusSize, useText,
               textPosition, textContent, spawnSpecificGridSquare, position, enablefallbackPosition, fallbackPosition,
               triggerAtSpecificTime, roundToTrigger, runToTrigger);
    };

    // Two texts, each with its own position: both start at (0, 70), but moving one leaves the
    // other where it is.
    struct SetupTutorial {
        Vector2 textPosition{0, 70};
        std::string textContent = "Add the character to your setup";
        Vector2 focusSize1{20, 20};
        Vector2 focusSize2{25, 25};
        Vector2 focusSize3{40, 50};
        Vector2 focusTeam{25, 25};
        std::string teamContent = "Your team is all the heroes you can get during battles";
        Vector2 teamPosition{0, 70};
        float teamWaitTime = 5; // seconds

        RECORD(SetupTutorial, textPosition, textContent, focusSize1, focusSize2, focusSize3, focusTeam, teamContent,
               teamPosition, teamWaitTime);
    };

    struct ShopBuyChestSettings : PressTwoButtonSettings {
        // Invalid until the data names a lootbox, as with the quest in CompleteQuestSettings.
        LootboxID riggedLootboxId = LootboxID::Invalid;

        DERIVED_RECORD(ShopBuyChestSettings, PressTwoButtonSettings, riggedLootboxId);
    };

    struct ShopUnlock {
        int runsNeededToActivate = 5;
        // The 2 means the second world, which in a list counted from 0 stands at index 1.
        int worldToUnlock = 2; // from 1
        int shopUnlockHCRewardAmount = 250;
        float appearanceDelay = 1; // seconds

        RECORD(ShopUnlock, runsNeededToActivate, worldToUnlock, shopUnlockHCRewardAmount, appearanceDelay);
    };

    // Three full button records, so each of the three selections has its own hand, focus and text.
    struct TraitTutorialSettings {
        PressButtonSettings selectCollection;
        PressButtonSettings selectUnit;
        PressButtonSettings selectTrait;

        RECORD(TraitTutorialSettings, selectCollection, selectUnit, selectTrait);
    };

    struct UnitVariantClaim {
        Vector2 textPosition{0, 70};
        // Negative y lies below the origin and positive y above it, so by default this text sits
        // on the opposite side from textPosition.
        Vector2 goToCollectionTextPosition{22, -70};
        std::string goToCollectionText = "Go to your collection";
        std::string mergeRewardText = "Get rewards for merging your units";
        Vector2 focusSize1{30, 30};
        Vector2 cardFocus{30, 30};
        Vector2 variantFocus{50, 20};
        Vector2 closeButtonFocus{50, 20};
        float claimDelay = 1; // seconds

        RECORD(UnitVariantClaim, textPosition, goToCollectionTextPosition, goToCollectionText, mergeRewardText,
               focusSize1, cardFocus, variantFocus, closeButtonFocus, claimDelay);
    };

    // Repeats several fields of UnitVariantClaim, with the same defaults for some, but shares
    // nothing with it: a change to one has to be made in the other as well where both should
    // match.
    struct UpgradeSelection {
        CardID unitToUpgrade = CardID::INVALID;
        Vector2 textPosition{0, 70};
        std::string textContent = "Upgrade";
        Vector2 goToCollectionTextPosition{22, -70};
        std::string goToCollectionText = "Go to your collection";
        std::string mergeRewardText = "Get rewards for merging your units"; // not read
        Vector2 focusSize1{30, 30};
        Vector2 focusSize2{50, 20};
        Vector2 variantFocus{50, 20};     // not read
        Vector2 closeButtonFocus{50, 20}; // not read

        RECORD(UpgradeSelection, unitToUpgrade, textPosition, textContent, goToCollectionTextPosition,
               goToCollectionText, mergeRewardText, focusSize1, focusSize2, variantFocus, closeButtonFocus);
    };

    BattlePassTutorialSettings battlePass;
    // Two records of one type, so that each can name its own quest and place its own focus.
    CompleteQuestSettings completeQuest;
    CompleteQuestSettings completeQuest_2;
    RiggedSelection duplicatesTutorial;
    TutorialQuests firstQuest;
    RiggedSelection mergeSelection;
    MultiplayerEventChallengeRivals multiplayerEventChallengeRivals;
    MultiplayerEventLeaderboardSettings multiplayerEventLeaderboard;
    MultiplayerEventQuestsTutorialSettings multiplayerEventQuests;
    MultiplayerEventTutorialSettings multiplayerEventRollHeroes;
    PlacementTutorialSettings placementTutorial;
    PressButtonSettings goToWorldsTutorial;
    // The members of this type differ only through their data: built from the defaults alone, each
    // would choose C_Knight for the square (3, 3).
    RiggedSelection firstSelection;
    RiggedSelection secondSelection;
    SetupTutorial setupTutorial;
    ShopBuyChestSettings shopBuyChest;
    ShopUnlock shopUnlock;
    PressButtonSettings firstStartBattle;
    PressButtonSettings secondStartBattle;
    PressButtonSettings thirdStartBattle;
    PressButtonSettings tapPawnTutorial;
    TraitTutorialSettings traits;
    UnitVariantClaim unitVariantClaim;
    UpgradeSelection upgradeTutorial;

    // A new step needs both its member above and its name here.
    RECORD(TutorialSettings, battlePass, completeQuest, completeQuest_2, duplicatesTutorial, firstQuest, mergeSelection,
           multiplayerEventChallengeRivals, multiplayerEventLeaderboard, multiplayerEventQuests,
           multiplayerEventRollHeroes, placementTutorial, goToWorldsTutorial, firstSelection, secondSelection,
           setupTutorial, shopBuyChest, shopUnlock, firstStartBattle, secondStartBattle, thirdStartBattle,
           tapPawnTutorial, traits, unitVariantClaim, upgradeTutorial);

    // Returned by value, so a caller may change its result without altering anyone else's. Each
    // call goes through LoadDataFile again, so keep the result where it is needed often.
    static TutorialSettings Authored() { return LoadDataFile<TutorialSettings>("tutorial/settings.json"); }
};
