/*
 * Answers each hero roll with fixed cards or with none. A hand set in advance comes first and is
 * used once; otherwise a campaign roll may become three of a kind by chance.
 */
#include "game/remote/rig_controller.h"

#include "battle/team/team_setup_controller.h"
#include "engine/math/random.h"
#include "game/run/game_mode_controller.h"
#include "modes/framework/game_mode.h"
#include "tutorial/tutorial_controller.h"

void RigController::RigNextCharacterSelection(std::vector<CardID> cards) {
    // Replaces a hand that was set earlier and not yet taken.
    riggedCards = std::move(cards);
    nextRollRigged = true;
}

void RigController::RigNextCharacterSelection(CardID card) {
    RigNextCharacterSelection({card, RandomTeamCard(), RandomTeamCard()});
}

std::optional<std::vector<CardID>> RigController::TryGetRiggedCharacterSelection() {
    // Before initialisation no roll is rigged, and a waiting hand stays waiting.
    if (!settings) return std::nullopt;
    // Clears the flag as it reads it, so the hand serves a single roll.
    if (std::exchange(nextRollRigged, false)) return riggedCards;
    if (!RollsDuplicates()) return std::nullopt;
    // One draw copied three times, not three draws, which makes the cards match.
    return std::vector<CardID>(3, RandomTeamCard());
}

bool RigController::RollsDuplicates() const {
    // The campaign test comes first because the chance below is asked of the active mode. With
    // `lockDuplicates` set, matches wait until their tutorial is completed.
    if (!GameMode().CampaignActive() || (settings->lockDuplicates && !HasLearntDuplicates())) return false;
    return Random::Value() < GameMode().ActiveGameMode()->GetDuplicateChance();
}

bool RigController::HasLearntDuplicates() const {
    return TutorialController::IsCompleted(Tutorial().FTUE_DuplicatesTutorial());
}

CardID RigController::RandomTeamCard() const {
    return TeamSetupController().GetRandomCardID();
}
