#include <typeindex>
#include <unordered_set>

#include "battle/team/team_setup_controller.h"
#include "economy/ads/game_ad_controller.h"
#include "economy/battle_pass/battle_pass_controller.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "economy/shop/shop_controller.h"
#include "framework/core/core.h"
#include "framework/storage/serialization_utility.h"
#include "game/analytics/old_analytics_data.h"
#include "game/cards/card_collection_controller.h"
#include "game/currencies/currency.h"
#include "game/currencies/currency_controller.h"
#include "game/game_test.h"
#include "game/notifications/game_notification_controller.h"
#include "game/player/player_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "modes/arena/event_game_mode.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_settings.h"
#include "modes/quests/campaign_quest_controller.h"
#include "modes/quests/event_quest_controller.h"
#include "modes/quests/quest_system.h"
#include "screens/prompts/announcement.h"
#include "screens/prompts/questionnaire.h"
#include "screens/prompts/rate_us.h"
#include "tutorial/tutorial_controller.h"

namespace {

class RestartTest : public GameTest {
protected:
    GameModeController& Modes() { return game->GameMode(); }
    CampaignGameMode& Campaign() { return *Modes().campaignGameMode; }
    EventGameMode& Arena() { return *Modes().eventGameMode; }
    int EndlessWorld() { return game->GameSettings().campaign->WorldCount() - 1; }

    // The arena opens once a few runs have ended past its stage.
    void UnlockTheArena() {
        Modes().SetRunState(RunState::Menu);
        Campaign().SetUnlockedStage(2);
        Step();
        for (int run = 0; run < 2; ++run, Step()) Modes().HandleRunLost();
        ASSERT_TRUE(Arena().IsModeUnlocked());
    }
};

// One entry for each kind of persisted component: a change away from what a new game holds, and the check that it is
// back after a restart.
struct Persisted {
    std::type_index type;
    std::function<void()> change;
    std::function<void()> check;
};

} // namespace

TEST_F(RestartTest, EveryPersistedComponentKeepsItsStateAcrossAKill) {
    UnlockTheArena();
    const DateTime giftTaken = GameController::CurrentTimeUtc() - TimeSpan::FromHours(1);

    // A level component holds one world at a time. Its change and its check each load the world they are about; the
    // arena comes last, so the game starts again with the arena as its mode.
    const std::vector<Persisted> components = {
        {typeid(GameModeController), [&] { Modes().CheatAddBattlesWon(9); },
         [&] {
             EXPECT_EQ(Modes().TotalBattlesWon(), 9);
             EXPECT_EQ(Modes().TotalRunsLost(), 2);
             EXPECT_EQ(Modes().CurrentGameMode(), GameModeType::MultiplayerEvent);
         }},
        {typeid(CampaignGameMode), [&] { Campaign().SetUnlockedWorld(1); },
         [&] {
             EXPECT_EQ(Campaign().UnlockedWorldIndex(), 1);
             EXPECT_EQ(Campaign().UnlockedStageIndex(), 2);
         }},
        {typeid(EndlessCampaignLevel),
         [&] {
             Campaign().SetCurrentWorldIndex(EndlessWorld());
             Campaign().endlessCampaignLevel->SetBattlesPlayed(3);
         },
         [&] {
             Modes().SwitchGameModes(GameModeType::Campaign);
             Campaign().SetCurrentWorldIndex(EndlessWorld());
             ASSERT_EQ(Campaign().endlessCampaignLevel->LoadedId(), LevelStateId::Campaign_Endless);
             EXPECT_EQ(Campaign().endlessCampaignLevel->BattlesPlayed(), 3);
         }},
        {typeid(NormalCampaignLevel),
         [&] {
             Campaign().SetCurrentWorldIndex(0);
             Campaign().normalCampaignLevel->SetBattlesPlayed(4);
         },
         [&] {
             Campaign().SetCurrentWorldIndex(0);
             ASSERT_EQ(Campaign().normalCampaignLevel->LoadedId(), LevelStateId::Campaign_Medieval);
             EXPECT_EQ(Campaign().normalCampaignLevel->BattlesPlayed(), 4);
         }},
        {typeid(EventGameMode), [] {}, [&] { EXPECT_TRUE(Arena().IsModeUnlocked()); }},
        {typeid(ArenaEventLevel),
         [&] {
             Modes().SwitchGameModes(GameModeType::MultiplayerEvent);
             Arena().Level().SetBattlesPlayed(6);
         },
         [&] {
             Modes().SwitchGameModes(GameModeType::MultiplayerEvent);
             ASSERT_EQ(Arena().Level().LoadedId(), LevelStateId::Event_Slot0);
             EXPECT_EQ(Arena().Level().BattlesPlayed(), 6);
         }},
        {typeid(EventQuestController), [&] { game->Quests().Event().SetCompleteQuestCount(4); },
         [&] { EXPECT_EQ(game->Quests().Event().CompleteQuestCount(), 4); }},
        {typeid(CampaignQuestController), [&] { game->Quests().Campaign().SetCompleteQuestCount(3); },
         [&] { EXPECT_EQ(game->Quests().Campaign().CompleteQuestCount(), 3); }},
        {typeid(PlayerController), [&] { game->Player().SetUsername("Keeper"); },
         [&] { EXPECT_EQ(game->Player().Username(), "Keeper"); }},
        {typeid(CurrencyController),
         [&] {
             game->MediumCurrency().Gain(120, "test");
             game->HardCurrency().Gain(25, "test");
         },
         [&] {
             EXPECT_EQ(game->MediumCurrency().Current(), 120);
             EXPECT_EQ(game->HardCurrency().Current(), 25);
         }},
        {typeid(CardCollectionController), [&] { game->CardCollection().AddCard(CardID::R_Witch, 2); },
         [&] {
             const CardCollectionData* witch = game->CardCollection().GetData(CardID::R_Witch);
             ASSERT_TRUE(witch);
             EXPECT_EQ(witch->total, 2u);
         }},
        {typeid(TeamSetupController), [&] { game->TeamSetupController().SwitchActiveCard(TeamCardId::RareTeam); },
         [&] {
             EXPECT_EQ(game->TeamSetupController().TeamCardUsed(), TeamCardId::RareTeam);
             EXPECT_TRUE(game->TeamSetupController().IsCardUnlocked(TeamCardId::RareTeam));
         }},
        {typeid(LootboxController), [&] { game->Lootboxes().AddLootboxID(LootboxID::W2_Quest, false); },
         [&] {
             ASSERT_EQ(game->Lootboxes().LootboxQueueCount(), 1);
             EXPECT_EQ(game->Lootboxes().State().Lootboxes.front().lootboxName, "W2_Quest");
         }},
        {typeid(BattlePassController), [&] { game->BattlePass().GainExperience(5); },
         [&] { EXPECT_EQ(game->BattlePass().TotalExperience(), 5); }},
        {typeid(GameAdController), [&] { game->GameAds().RerollCharacterCompleted(); },
         [&] { EXPECT_FALSE(game->GameAds().IsFirstReroll()); }},
        {typeid(ShopController),
         [&] {
             ShopSaveState shop = game->Shop().State();
             shop.lastOpenedShopGiftTime = giftTaken;
             shop.numOfOpenedGiftBoxes = 1;
             game->Shop().SetState(shop);
         },
         [&] {
             EXPECT_EQ(game->Shop().State().lastOpenedShopGiftTime, giftTaken);
             EXPECT_EQ(game->Shop().State().numOfOpenedGiftBoxes, 1);
         }},
        {typeid(GameNotificationController), [&] { game->Notifications().SetPermissionPromptCount(2); },
         [&] { EXPECT_EQ(game->Notifications().PermissionPromptCount(), 2); }},
        {typeid(TutorialController), [&] { game->Tutorial().SetFTUE_BattlePass(TutorialState::Completed); },
         [&] { EXPECT_EQ(game->Tutorial().FTUE_BattlePass(), TutorialState::Completed); }},
        {typeid(AnnouncementController), [&] { Root().announcement->SetState({.announcementVersion = 7}); },
         [&] { EXPECT_EQ(Root().announcement->State().announcementVersion, 7u); }},
        {typeid(RateUsController), [&] { game->RateUs().SetShownByCampaign(1); },
         [&] { EXPECT_EQ(game->RateUs().ShownByCampaign(), 1); }},
        {typeid(QuestionnaireController), [&] { Root().questionnaire->SetState({.questionnaireVersion = 3}); },
         [&] { EXPECT_EQ(Root().questionnaire->State().questionnaireVersion, 3u); }},
        {typeid(OldAnalyticsData), [&] { Root().oldAnalyticsData->SetState({.launchCount = 5}); },
         [&] { EXPECT_EQ(Root().oldAnalyticsData->State().launchCount, 5); }},
    };

    // A component that joins the save list needs its entry here.
    std::unordered_set<std::type_index> saved;
    for (const Ref<PersistedGameBehaviourBase>& component : Root().callSaveData) saved.emplace(typeid(*component));
    std::unordered_set<std::type_index> covered;
    for (const Persisted& component : components) covered.emplace(component.type);
    EXPECT_EQ(Root().callSaveData.size(), 22u);
    EXPECT_EQ(saved, covered);

    for (const Persisted& component : components) component.change();
    Root().SaveData();
    Kill();
    for (const Persisted& component : components) {
        SCOPED_TRACE(component.type.name());
        component.check();
    }
}

namespace {

// What the player holds: each card with its level and count, and the wallets.
std::string Holdings(GameBehaviour& game) {
    std::string held;
    for (const auto& [id, card] : game.CardCollection().State()) {
        held += fmt::format("{} level {} of {}; ", EnumName(id), card.level, card.total);
    }
    return held + fmt::format("coins {}, gems {}", game.MediumCurrency().Current(), game.HardCurrency().Current());
}

void ReplaceFirst(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == text.npos) throw std::runtime_error("No " + from + " in " + text);
    text.replace(at, from.size(), to);
}

} // namespace

// One record of the newest save, or one value in it, that this game cannot read costs the player at most that save:
// the save before it loads whole, so that what was spent and what it bought stay together, and the next save writes
// it forward.
TEST_F(RestartTest, ARecordOfTheNewestSaveThatCannotBeReadCostsOnlyThatSave) {
    struct Case {
        const char* what;
        const char* key;
        std::function<void(std::string& xml)> edit;
    };
    const Case cases[] = {
        {"cards not Base64", "CardCollection", [](std::string& xml) { xml = "not Base64!!"; }},
        {"wallets not Base64", "CurrencyManager", [](std::string& xml) { xml = "not Base64!!"; }},
        {"coins abc", "CurrencyManager",
         [](std::string& xml) {
             const std::size_t coins = xml.find("<currentValue>", xml.find("<mediumCurrency>")) + 14;
             xml.replace(coins, xml.find('<', coins) - coins, "abc");
         }},
        {"a card's level abc", "CardCollection",
         [](std::string& xml) { ReplaceFirst(xml, "level=\"4\"", "level=\"abc\""); }},
        {"a card's name spoilt", "CardCollection",
         [](std::string& xml) { ReplaceFirst(xml, ">R_Witch<", ">R_Wich<"); }},
    };
    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.what);
        game->CardCollection().AddCard(CardID::R_Witch, 5);
        game->CardCollection().EditCollectionData(CardID::R_Witch)->level = 3;
        game->CardCollection().SetDirty();
        game->MediumCurrency().Gain(1888, "test");
        game->HardCurrency().Gain(63, "test");
        Root().SaveData();
        const std::string held = Holdings(*game);

        // The newest save: coins spent on a level, a card more, and one record that cannot be read.
        game->MediumCurrency().Spend(800, "test");
        game->CardCollection().EditCollectionData(CardID::R_Witch)->level = 4;
        game->CardCollection().AddCard(CardID::E_Orc, 2);
        for (const Ref<PersistedGameBehaviourBase>& component : Root().callSaveData) component->SaveData();
        BaseSaveController& save = *Root().SaveGame();
        std::string xml = SerializationUtility::FromStringBase64(save.GetString(damage.key)).value();
        damage.edit(xml);
        save.SetString(damage.key, xml.starts_with('<') ? SerializationUtility::ToStringBase64(xml) : xml);
        Root().SaveData();
        const std::size_t copies = platform.PreferenceCopies().size();
        Kill();
        EXPECT_EQ(Holdings(*game), held);
        EXPECT_THAT(TakeLoggedErrors(),
                    testing::ElementsAre(testing::HasSubstr(fmt::format("The saved {} of slot", damage.key))));
        // Killed again before it saves, the game meets the same damage: it loads the same save, and keeps no second
        // copy of the same file.
        Kill();
        EXPECT_EQ(Holdings(*game), held);
        TakeLoggedErrors();
        EXPECT_EQ(platform.PreferenceCopies().size(), copies + 1);

        // Saved again, both slots hold it.
        Root().SaveData();
        Kill();
        EXPECT_EQ(Holdings(*game), held);
        const std::string newest = Core::Current().save.secure.PreferenceKey();
        platform.Preferences().SetString(newest, "damaged");
        platform.Preferences().Flush();
        Kill();
        EXPECT_EQ(Holdings(*game), held);
        EXPECT_THAT(TakeLoggedErrors(), testing::ElementsAre(testing::HasSubstr("cannot be read, and the older one")));
    }
}

// A save handler's text in the newest save that it cannot read costs it at most that save, as a record does: the save
// before it loads whole, and the handler gets the text that one holds.
TEST_F(RestartTest, AHandlersTextThatTheNewestSaveCannotReadCostsOnlyThatSave) {
    struct Case {
        const char* key;
        int version;
        const char* older; // what a new game would not hold
        const char* kept;  // seen in what the handler saves from it
    };
    const Case cases[] = {
        {"GameAnalyticsProperties", 1, "37", "37"},
        {"callFilter", 1, "[12345]", "[12345]"},
        {"Surveys", 1, R"({"localSurveyData":{"SelectedChoice":-1},"shownSurveys":["seen"]})", R"(["seen"])"},
        {"Timeline", 1, R"({"timelineID":"kept","currentIndex":0,"Offers":[]})", R"("kept")"},
        {"Offer", 2, R"({"offer":null,"canMakeNewOffer":false})", R"("canMakeNewOffer":false)"},
        {"Notification", 1, R"({"haveNotificationPermission":true})", "true"},
        {"AnalyticsProperties", 2,
         R"({"LaunchCount":41,"SessionStart":"2025-01-01T00:00:00.0000000","FirstSeen":"2025-01-01T00:00:00.0000000",)"
         R"("LastSeen":"2025-01-01T00:00:00.0000000","SecondsPlayed":9,"NextLoggedMinute":1,"RvCount":3})",
         R"("FirstSeen":"2025-01-01T00:00:00.0000000")"},
    };
    for (const Case& handler : cases) {
        SCOPED_TRACE(handler.key);
        ASSERT_TRUE(Root().SaveGame()->HasKey(handler.key));
        Root().SaveGame()->SetObject(handler.key, SaveDataWrapper{handler.older, handler.version});
        Root().SaveGame()->Save();
        Kill();
        Root().SaveGame()->SetObject(handler.key, SaveDataWrapper{"abc", handler.version});
        Root().SaveGame()->Save();
        Kill();
        EXPECT_THAT(TakeLoggedErrors(),
                    testing::ElementsAre(testing::HasSubstr(fmt::format("The saved {} of slot", handler.key))));
        Core::Current().save.SaveGame();
        EXPECT_THAT(Root().SaveGame()->GetObject<SaveDataWrapper>(handler.key).data,
                    testing::Optional(testing::HasSubstr(handler.kept)));
    }
}

namespace {

// The cards of the collection, each with its level and count.
std::string Cards(GameBehaviour& game) {
    std::string held;
    for (const auto& [id, card] : game.CardCollection().State()) {
        held += fmt::format("{} level {} of {}; ", EnumName(id), card.level, card.total);
    }
    return held;
}

std::string Wallets(GameBehaviour& game) {
    return fmt::format("coins {}, gems {}", game.MediumCurrency().Current(), game.HardCurrency().Current());
}

} // namespace

// Whatever the load cannot read, in whichever slot, is still there after the next saves, in the preferences or in the
// one copy that is kept of them; and the player has the newest save that is whole: a slot with no record is damage
// unless a cleared save left it, and a slot number that names the older of two whole saves is damaged. Where no save
// is whole, each record comes from the newest slot that reads it, and one that none can read starts anew.
TEST_F(RestartTest, WhatTheLoadCannotReadIsKeptAndTheNewestWholeSaveLoads) {
    enum class From { Older, Newest, NewGame };
    struct Case {
        const char* what;
        // A record's text in the older save or in the newest, as damage leaves it, and damage to the file after both.
        std::map<std::string, std::string> older;
        std::map<std::string, std::string> newest;
        std::function<void(PreferenceStore&, const std::string& newest, int olderSlot)> damage;
        From cards;
        From wallets;
        const char* error;
    };
    const std::string cut = SerializationUtility::ToStringBase64("<CurrencyState><mediumCurrency>");
    const Case cases[] = {
        {"the newest slot missing",
         {},
         {},
         [](PreferenceStore& stored, const std::string& newest, int) { stored.DeleteKey(newest); },
         From::Older,
         From::Older,
         "is missing beside stored records, and the newest one that is stored, of slot"},
        {"the slot number naming the older save",
         {},
         {},
         [](PreferenceStore& stored, const std::string&, int older) { stored.SetInt("_secured__LastSlot", older); },
         From::Newest,
         From::Newest,
         "whose save is older than the one of slot"},
        {"the cards not Base64 in both saves",
         {{"CardCollection", "not Base64!!"}},
         {{"CardCollection", "not Base64!!"}},
         {},
         From::NewGame,
         From::Newest,
         "The saved CardCollection could not be read, and starts anew"},
        {"the cards not a record in both saves",
         {{"CardCollection", SerializationUtility::ToStringBase64("<x/>")}},
         {{"CardCollection", SerializationUtility::ToStringBase64("<x/>")}},
         {},
         From::NewGame,
         From::Newest,
         "The saved CardCollection could not be read, and starts anew"},
        {"the newest's cards and the older's wallets cut",
         {{"CurrencyManager", cut}},
         {{"CardCollection", SerializationUtility::ToStringBase64("<DictionaryOfCardIDCardCollectionData><item>")}},
         {},
         From::Older,
         From::Newest,
         "The saved CardCollection of slot"},
        // Records that read whole, but as records of other keys: what the game keeps under a key tells them apart.
        {"the newest's wallets a record of the cards' kind",
         {},
         {{"CurrencyManager", SerializationUtility::ToStringBase64("<DictionaryOfCardIDCardCollectionData/>")}},
         {},
         From::Older,
         From::Older,
         "The saved CurrencyManager of slot"},
        {"the newest's wallets and the older's cards records of other kinds",
         {{"CardCollection", SerializationUtility::ToStringBase64("<CurrencyState/>")}},
         {{"CurrencyManager", SerializationUtility::ToStringBase64("<PlayerState/>")}},
         {},
         From::Newest,
         From::Older,
         "The saved CurrencyManager of slot"},
        {"an arena record that only the newest save holds, not Base64",
         {},
         {{"100000", "not Base64!!"}},
         {},
         From::Older,
         From::Older,
         "The saved 100000 of slot"},
    };
    const std::string newGameCards = Cards(*game);
    // The save controller of the game as it stands: each kill starts a new one.
    const auto saveWith = [&](const std::map<std::string, std::string>& damaged) {
        for (const Ref<PersistedGameBehaviourBase>& component : Root().callSaveData) component->SaveData();
        for (const auto& [key, text] : damaged) Root().SaveGame()->SetString(key, text);
        Root().SaveData();
    };
    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.what);
        game->CardCollection().AddCard(CardID::R_Witch, 5);
        game->MediumCurrency().Gain(1888, "test");
        saveWith(damage.older);
        const std::string olderCards = Cards(*game);
        const std::string olderWallets = Wallets(*game);
        const int olderSlot = Core::Current().save.secure.GetCurrentSlot();
        // The newest save: coins spent on a level, and a card more.
        game->MediumCurrency().Spend(800, "test");
        game->CardCollection().EditCollectionData(CardID::R_Witch)->level += 1;
        game->CardCollection().AddCard(CardID::E_Orc, 2);
        saveWith(damage.newest);
        const std::string newestCards = Cards(*game);
        const std::string newestWallets = Wallets(*game);
        if (damage.damage)
            damage.damage(platform.Preferences(), Core::Current().save.secure.PreferenceKey(), olderSlot);
        platform.Preferences().Flush();
        const PreferenceStore::Table damaged = platform.Preferences().Flushed();
        const std::size_t copies = platform.PreferenceCopies().size();

        Kill();
        const auto expected = [&](From from, const std::string& older, const std::string& newest,
                                  const std::string& anew) {
            return from == From::Older ? older : from == From::Newest ? newest : anew;
        };
        EXPECT_EQ(Cards(*game), expected(damage.cards, olderCards, newestCards, newGameCards));
        EXPECT_EQ(Wallets(*game), expected(damage.wallets, olderWallets, newestWallets, ""));
        EXPECT_THAT(TakeLoggedErrors(), testing::Contains(testing::HasSubstr(damage.error)));
        for (int saves = 0; saves < 2; ++saves) {
            Root().SaveData();
            Kill();
            TakeLoggedErrors();
            for (const char* key : {"_secured_", "_secured__1"}) {
                if (!damaged.contains(key)) continue;
                const auto isKept = [&](const PreferenceStore::Table& table) {
                    return table.contains(key) && table.at(key) == damaged.at(key);
                };
                EXPECT_TRUE(isKept(platform.Preferences().Flushed()) ||
                            std::ranges::any_of(platform.PreferenceCopies(), isKept))
                    << key << " after " << saves + 1 << " saves";
            }
        }
        EXPECT_EQ(platform.PreferenceCopies().size(), copies + 1);
    }
}
