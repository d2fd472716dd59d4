/*
 * Deals the hand of heroes when the run enters ChoosingPawn, and tells the game mode which one was
 * taken. RollSelection takes the hand saved in the game mode or makes a new one, stores any change
 * there, and then works out what each card would merge into. `sortedCards` holds the ids of the
 * hand and `options` the results for them, which UpdateStarVisuals looks up later. In the campaign
 * a reroll card is chosen as well, and that needs the finished hand.
 */
#include "battle/team/character_selection_controller.h"

#include "battle/team/team_setup_controller.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "economy/ads/game_ad_controller.h"
#include "economy/ads/game_ad_settings.h"
#include "framework/extensions/random_extensions.h"
#include "framework/logging/dev_log.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/cards_controller.h"
#include "game/cards/unit_card.h"
#include "game/remote/rig_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "modes/framework/game_mode.h"
#include "ui/pages/ui_page_controller.h"

void CharacterSelectionController::OnInitialize() {
    GameMode().onRunStateChanged.AddLazyListener(this, &CharacterSelectionController::OnRunStateChanged);
}

void CharacterSelectionController::OnRunStateChanged(RunState state) {
    // Cleared before StartSelection, because only a new roll sets it; with a saved hand it stays
    // false.
    fullDuplicates = false;
    if (state == RunState::ChoosingPawn && GameMode().ActiveGameMode()) StartSelection();
}

IGameMode& CharacterSelectionController::ActiveGameMode() const {
    return *GameMode().ActiveGameMode();
}

void CharacterSelectionController::StartSelection() {
    UIPages().OpenCharacterSelection(RollSelection());
}

CharacterRollResult CharacterSelectionController::RollSelection() {
    // The rig is asked at every roll, so in the campaign the chance of three of a kind also comes up for a saved
    // hand, and replaces it when it hits. A hand that the tutorial has chosen replaces it too.
    const auto riggedCards = World().rigController->TryGetRiggedCharacterSelection();
    sortedCards = ActiveGameMode().SelectPawnOptions();
    if (riggedCards || sortedCards.empty()) {
        MakeNewRoll(riggedCards);
    } else {
        RepairSavedHand();
    }

    options.clear();
    for (const CardID id : sortedCards) options.push_back(GetMergeInfo(id));
    if (!GameMode().CampaignActive()) return {options};

    const CardID reroll = ChooseRerollOption();
    // Saved, so that opening the same selection again can offer the same reroll.
    ActiveGameMode().SetRerollOption(reroll);
    return {options, GetMergeInfo(reroll)};
}

void CharacterSelectionController::MakeNewRoll(const std::optional<std::vector<CardID>>& riggedCards) {
    std::vector<CardID> draws = riggedCards.value_or(std::vector<CardID>());
    // A rigged hand may be short or have gaps: missing places become INVALID and are drawn below,
    // and surplus cards are cut off.
    draws.resize(nCards, CardID::INVALID);
    for (CardID& id : draws) {
        if (Card::IsInvalid(id)) id = RollCard();
    }

    sortedCards = draws;
    // Cards that occur more than once move to the front, so B, A, A becomes A, A, B. The counting
    // is done in `draws`, because `sortedCards` is being rearranged meanwhile.
    std::ranges::stable_partition(sortedCards, [&](CardID id) { return std::ranges::count(draws, id) > 1; });
    fullDuplicates = std::ranges::count(draws, draws.front()) == std::ssize(draws);

    const bool isLocked = GameSettings().rigSettings.lockDuplicates && !World().rigController->HasLearntDuplicates();
    // Until the player has learnt about duplicates, a random A, A, A becomes A, A, B if the
    // setting asks for it. A rigged hand is left as it is.
    if (fullDuplicates && isLocked && !riggedCards) sortedCards.back() = GetRandomCardOtherThan(sortedCards.front());
    ActiveGameMode().SetSelectPawnOptions(sortedCards);
}

void CharacterSelectionController::RepairSavedHand() {
    // Kept for comparison, so that the game mode is written to only when a card was replaced or
    // added.
    const std::vector<CardID> saved = sortedCards;
    for (CardID& id : sortedCards) {
        if (HasHero(id)) continue;
        DevLog::LogError("", "The saved hero option {0} has no hero, and is drawn again", id);
        id = RollCard();
    }
    while (sortedCards.size() < nCards) sortedCards.push_back(RollCard());
    if (sortedCards != saved) ActiveGameMode().SetSelectPawnOptions(sortedCards);
}

bool CharacterSelectionController::HasHero(CardID id) const {
    return CardDatabase().GetUnit(id) != nullptr;
}

// Draws from the team's deck, and from the card collection if the deck yields nothing valid.
CardID CharacterSelectionController::RollCard() const {
    const CardID id = TeamSetupController().GetRandomCardID();
    if (Card::IsValid(id)) return id;
    Log::Warning("No deck card could be found!");
    return Cards().GetRandomCardID();
}

CardID CharacterSelectionController::GetRandomCardOtherThan(CardID excluded) const {
    const auto others = TeamSetupController().GetAllCards([excluded](CardID id) { return id == excluded; });
    // With no other card to be had this falls back to a free roll, which may bring the excluded
    // card again.
    return others.empty() ? RollCard() : RandomExtensions::GetRandom(others)->ID;
}

CardID CharacterSelectionController::ChooseRerollOption() const {
    // The first reroll matches the front card, where the duplicates stand: A, A, B is offered
    // another A, which makes three of a kind when it takes the last place. After that a saved
    // option is kept as long as it has a hero, and otherwise one is drawn.
    if (IsFirstReroll()) return sortedCards.front();
    const CardID saved = ActiveGameMode().RerollOption();
    return HasHero(saved) ? saved : GetRandomReroll();
}

CardID CharacterSelectionController::GetRandomReroll() const {
    // With a chance of 0.3, values up to 0.3 give the front card. Above that the free draw counts,
    // which may happen to be the same card.
    const bool matchesFirstCard = Random::Value() <= SuccessfulRerollChance();
    const CardID drawn = RollCard();
    return matchesFirstCard ? sortedCards.front() : drawn;
}

bool CharacterSelectionController::IsFirstReroll() const {
    return GameAds().IsFirstReroll();
}

float CharacterSelectionController::SuccessfulRerollChance() const {
    return GameAds().Settings().characterReroll.GetSuccessfulRollPercentage(ActiveGameMode().EnemyAdvantage());
}

CardUpgradeInfo CharacterSelectionController::GetMergeInfo(CardID id) const {
    // Two one-star units in play and the offered one make three, which merge into a two-star unit.
    const bool completesOneStars = World().pawns->GetPlayerPawnsWithId(id, 1).size() == 2;
    // The unit from that merge is counted in advance. With two one-star and two two-star units in
    // play this gives 2 + 1 = 3, so both merges follow; with a single two-star unit it gives 2,
    // and only the first does.
    const std::size_t twoStars = World().pawns->GetPlayerPawnsWithId(id, 2).size() + (completesOneStars ? 1 : 0);

    UnitCard* card = Cards().GetUnitCard(id);
    // UpdateStarVisuals reads `card->ID` of the options unchecked, so an option without a card
    // must not get that far.
    if (!card) throw std::invalid_argument("No hero to offer for the card " + EnumName(id));
    return {.card = card,
            .oneStarMerge = completesOneStars,
            .twoStarMerge = twoStars == 3,
            .level = card->Level(),
            .newCard = card->IsNewToCollection()};
}

void CharacterSelectionController::UpdateStarVisuals(CardID id, bool reroll) const {
    const auto offered = std::ranges::find(options, id, [](const CardUpgradeInfo& option) { return option.card->ID; });
    // A reroll card needn't be in the hand, so its merges are worked out afresh; any other card
    // has to be among the options.
    if (!reroll && offered == options.end()) return;

    const CardUpgradeInfo info = reroll ? GetMergeInfo(id) : *offered;
    World().pawns->UpdateMergeVisuals(id, info.oneStarMerge, info.twoStarMerge);
}

void CharacterSelectionController::CardSelected(CardID id, int starLevel) const {
    ActiveGameMode().CardSelected(id, starLevel);
}
