// The hero pick in each of its states, and the pages around it: bench full, new heroes, a new merge and a trait.
#include "battle/team/character_selection_controller.h"
#include "battle/world/world_controller.h"
#include "driver/lessons.h"
#include "economy/ads/game_ad_controller.h"
#include "economy/ads/game_ad_settings.h"
#include "gallery/gallery.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/card_collection_controller.h"
#include "game/currencies/currency.h"
#include "game/root/game_controller.h"
#include "game/settings/game_settings.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/bench_full_page.h"
#include "ui/pick/character_selection_page.h"
#include "ui/reveal/new_characters_page.h"
#include "ui/reveal/new_merge_page.h"
#include "ui/traits/trait_info_page.h"

namespace {

using enum CardID;

// Holds what the steps of ShowPick share. The game behaviour sits on a node of its own and must be
// initialized before Pages, Pick, Offer or WaitForStop is called, since they all reach the game
// through it.
struct PickGallery {
    Driver& driver;
    Album& album;
    Ref<GameBehaviour> game = Node::Create("Gallery").Add<GameBehaviour>();

    UIPageController& Pages() { return game->UIPages(); }
    UIPage_CharacterSelection& Pick() { return *Pages().characterSelection; }

    // Builds a roll by hand instead of drawing one, so the pictures show chosen heroes. Each
    // option goes through GetMergeInfo at the time of the call, so cards and units added earlier
    // must be in place first. Without a second argument the roll's reroll stays unset.
    void Offer(std::vector<CardID> options, std::optional<CardID> reroll = {}) {
        CharacterRollResult roll;
        for (const CardID id : options) roll.options.push_back(game->World().selection->GetMergeInfo(id));
        if (reroll) roll.reroll = game->World().selection->GetMergeInfo(*reroll);
        Pages().OpenCharacterSelection(roll);
    }

    void WaitForStop() {
        driver.WaitUntil([this] { return Pick().IsVisible() && Pick().CanClaimCharacter(); }, "the cards to stop");
        driver.Wait(0.5f);
    }
};

void ShowPick(Driver& driver, Album& album) {
    driver.WaitForGame();
    PickGallery gallery{driver, album};
    gallery.game->Initialize(*GameController::Current());
    GameBehaviour& game = *gallery.game;

    driver.WaitUntil([&] { return gallery.Pick().IsVisible(); }, "the heroes to be offered");
    driver.Wait(0.8f);
    album.Take("1-rolling");
    gallery.WaitForStop();
    album.Take("2-stopped");

    // Offers need the first lessons, a little play and a lost battle first; gems also the shop's lessons.
    CompleteShopLessons(game.Tutorial());
    // A reference to the game's own settings, not a copy, so the zeros below count for every later
    // offer on this page and are not put back.
    GameAdSettingsData& ads = *game.GameSettings().ads;
    ads.minPlayTime = 0;
    ads.characterReroll.unlockAfterBattlesLost = 0;
    ads.characterRerollAll.unlockAfterBattlesLost = 0;
    gallery.Offer({C_Knight, C_Knight, C_Ranger}, C_Knight);
    gallery.WaitForStop();
    album.Take("3-pair");
    driver.SetOnline(false);
    driver.Wait(5.5f); // the next check of the network
    album.Take("4-pair-offline");
    driver.SetOnline(true);
    // Gives the network check time to notice the connection again before the next offer opens.
    driver.Wait(5.5f);

    game.CardCollection().AddCard(R_Witch, 1);
    gallery.Offer({R_Witch, C_Rogue, C_Ranger}, C_Rogue);
    gallery.WaitForStop();
    album.Take("5-reroll-all");

    // Starts the cooldown before the same three heroes are offered again, so this picture differs
    // from the last one by the cooldown and not by the cards.
    game.GameAds().UpdateReRollCharacterAllCooldown();
    gallery.Offer({R_Witch, C_Rogue, C_Ranger}, C_Rogue);
    gallery.WaitForStop();
    album.Take("6-reroll-all-unaffordable");
    // The offer stays open while the gems arrive, so the page has to follow the new balance by
    // itself within the 0.3 seconds.
    game.HardCurrency().Gain(50, "Gallery");
    driver.Wait(0.3f);
    album.Take("7-reroll-all-gems");

    driver.Tap("Card 1/Body/Frame/Picture/Trait");
    driver.Wait(0.8f);
    album.Take("8-trait");
    driver.Tap("Window/Close");
    driver.Wait(0.5f);

    gallery.Offer({C_Knight, C_Knight, C_Knight});
    // Waits on the same condition as WaitForStop but only 0.3 seconds longer instead of 0.5,
    // because three of a kind is claimed without a tap and the page then closes by itself.
    driver.WaitUntil([&] { return gallery.Pick().IsVisible() && gallery.Pick().CanClaimCharacter(); }, "the trio");
    driver.Wait(0.3f);
    album.Take("9-three-of-a-kind");
    driver.WaitUntil([&] { return !gallery.Pick().IsActive(); }, "the merged pick");
    // The first knight of two stars.
    driver.WaitUntil([&] { return gallery.Pages().newMerge->IsVisible(); }, "the new merge");
    driver.Wait(1.5f);
    album.Take("10-new-merge");
    driver.Tap("Anywhere");
    driver.Wait(1);

    gallery.Pages().OpenBenchFullPage({C_Wizard, 2});
    driver.Wait(1);
    album.Take("11-bench-full");
    driver.Tap("Discard");
    driver.Wait(1);

    // Opened directly with three stars, which saves playing all the merges that would lead there.
    gallery.Pages().OpenNewMerge(*game.CardDatabase().GetUnit(C_Ranger), 3);
    driver.WaitUntil([&] { return gallery.Pages().newMerge->IsVisible(); }, "the new merge");
    driver.Wait(1.5f);
    album.Take("12-new-merge-three-stars");
    driver.Tap("Anywhere");
    driver.Wait(1);

    gallery.Pages().OpenNewCharactersPage();
    driver.Wait(1.2f);
    album.Take("13-new-heroes-reveal");
    // The first picture is taken at a fixed time in the middle of the reveal; this one waits for
    // the page's own state, so it holds however long the reveal takes.
    driver.WaitUntil([&] { return gallery.Pages().newCharacters->State() == NewCharacterPageState::RevealFinished; },
                     "the new heroes");
    driver.Wait(0.5f);
    album.Take("14-new-heroes-done");
}

const Registered<GalleryPage> pickPage({.name = "pick", .show = ShowPick, .startsGame = true});

} // namespace
