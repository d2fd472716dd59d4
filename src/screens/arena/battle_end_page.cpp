/*
 * Shows a battle's effect on rating and rank in steps. `RequestPage` fills in the old values and
 * the expected change, then starts a timed sequence that swaps in the new rating and unlocks the
 * close button. `UpdateRanks` is called separately and compares the current rank with the one
 * stored by `UpdateVisuals`, so it must come after it.
 */
#include "screens/arena/battle_end_page.h"

#include <fmt/format.h>

#include "engine/text/text.h"
#include "framework/numbers/exponent.h"
#include "game/run/game_mode_controller.h"
#include "modes/arena/event_game_mode.h"
#include "ui/kit/controls.h"

namespace {

const ArenaEventLevel& LevelOf(const GameBehaviour& owner) {
    return owner.GameMode().eventGameMode->Level();
}

std::string Rating(int value) {
    return Exponent::GetExponentShort(static_cast<std::int64_t>(value), 7);
}

} // namespace

void UIPage_EventBattleEnd::OnInitialize() {
    UIPage::OnInitialize();
    closeButton->onClick.AddLazyListener(this, &UIPage_EventBattleEnd::Close);
}

void UIPage_EventBattleEnd::RequestPage(bool victory) {
    closeButton->SetInteractable(false);
    UpdateVisuals(victory);
    UIPage::RequestPage();
    // Once the page is active, so that closing it ends the wait.
    if (!scoreSequence.IsRunning()) scoreSequence = StartSequence(ShowNewScore());
}

void UIPage_EventBattleEnd::UpdateVisuals(bool victory) {
    // No arrow shows until `UpdateRanks` picks one.
    increasedRankArrow->SetActive(false);
    decreasedRankArrow->SetActive(false);
    sameRankArrow->SetActive(false);
    const ArenaEventLevel& level = LevelOf(*this);
    lastRank = level.PlayerRank();
    isVictory = victory;
    baseRankValue->SetText(std::to_string(lastRank));
    const int rating = level.CurrentRating();
    baseScoreValue->SetText(Rating(rating));
    // Without a last opponent the player's own rating stands in, which makes the difference 0.
    const int opponent = level.LastOpponent() ? level.LastOpponent()->Score() : rating;
    const int change = GameMode().eventGameMode->Settings().rating.GetRatingFromBattle(opponent - rating, victory);
    // The plus in the format keeps the sign on gains: 12 shows as "+12", and -8 as "-8".
    addedScoreValue->SetText(fmt::format("{:+}", change));
    addedScoreValue->SetColor(victory ? increasedValueColor : decreasedValueColor);
}

Sequence UIPage_EventBattleEnd::ShowNewScore() {
    co_await Seconds(timer);
    // Read afresh after the wait, since the level's rating may have changed since the page was
    // requested.
    baseScoreValue->SetText(Rating(LevelOf(*this).CurrentRating()));
    scoreSequence = {};
    closeButton->SetInteractable(true);
}

void UIPage_EventBattleEnd::UpdateRanks() {
    const int rank = LevelOf(*this).PlayerRank();
    if (rank == lastRank) {
        sameRankArrow->SetActive(true);
        return;
    }
    baseRankValue->SetText(std::to_string(rank));
    // An earlier call may have shown this arrow, before the rank had moved. The arrow shown next
    // follows the battle's result, not the direction of the rank change.
    sameRankArrow->SetActive(false);
    (isVictory ? increasedRankArrow : decreasedRankArrow)->SetActive(true);
}
