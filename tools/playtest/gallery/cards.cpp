// The card in each rarity and state, as the lootbox pages and the offers show it.
#include "economy/lootboxes/lootbox_controller.h"
#include "gallery/gallery.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/card_settings.h"
#include "game/cards/cards_controller.h"
#include "game/root/game_controller.h"
#include "game/settings/game_settings.h"
#include "screens/cards/card_ui.h"
#include "ui/kit/kit.h"
#include "ui/shell/ui_controller.h"

namespace {

// Lays the cards out on a screen of its own, added under the game's UI node, instead of opening a
// lootbox or an offer.
void ShowCards(Driver& driver, Album& album) {
    driver.WaitForGame();
    GameController& game = *GameController::Current();
    CardCollectionController& collection = *game.cards->collection;
    CardsController& cards = *game.cards->cardsController;
    // These change what the widgets read from the collection; the copies passed to SetData below
    // are separate. The champion gains 9 cards here but is shown as 2 copies.
    collection.AddCard(CardID::R_Lancer, 1);
    collection.AddCard(CardID::E_Champion, 9);
    collection.AddCard(CardID::L_Prince, 1);
    // The prince must be in the collection before its data is edited. The top level is read from
    // the settings, so the card stays at the maximum when they change.
    collection.EditCollectionData(CardID::L_Prince)->level =
        game.GameSettings().cardSystem->GetMaxCardLevel(Card::Rarity::Legendary);

    Node& screen = AddRect(game.uiController->GetNode(), "Cards", Place::Fill());
    Kit::Backdrop(screen, Tone::Night);
    Node& content = Kit::SafeContent(screen);
    Kit::Ribbon(content, "Title", Place::At(Anchor::top, {0, -Theme::margin}, {800, 164}), "CARDS", Tone::Blue);
    Node& grid =
        Kit::Grid(content, "Grid", Place::Fill({Theme::margin, 260, Theme::margin, Theme::margin}), Theme::card, 3);

    struct Shown {
        CardID id;
        int copies;
        std::optional<DropResult> drop;
    };
    // The first five are heroes without a drop; the last three carry a DropResult with an amount,
    // such as 750.
    const Shown shown[] = {
        {CardID::C_Knight, 1, {}},
        {CardID::R_Lancer, 1, {}},
        {CardID::R_Witch, 3, {}},
        {CardID::E_Champion, 2, {}},
        {CardID::L_Prince, 1, {}},
        {CardID::C_MC_Big, 1, DropResult{CardID::C_MC_Big, 750}},
        {CardID::R_HC_Medium, 1, DropResult{CardID::R_HC_Medium, 40}},
        {CardID::C_BPE_Medium, 1, DropResult{CardID::C_BPE_Medium, 25}},
    };
    for (const Shown& card : shown) {
        CardUI& widget = AddCardUI(grid, EnumName(card.id), Kit::Sized(Theme::card));
        widget.Initialize(game);
        // A null drop marks a plain card. The others get a pointer into `shown`, which lives until
        // after the picture is taken.
        widget.SetData(cards.GetCard(card.id), card.drop ? &*card.drop : nullptr, card.copies, 0);
    }
    driver.Wait(1);
    // Without a caption the file is named after the page and the screen size alone.
    album.Take();
}

const Registered<GalleryPage> cardsPage({.name = "cards", .show = ShowCards, .startsGame = true});

} // namespace
