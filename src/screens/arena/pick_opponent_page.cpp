/*
 * Fills the page on which the player picks a rival, and starts the battle against the one picked.
 * Each request of the page rebuilds the player's banner and draws a new set of rivals. A rival
 * banner keeps only its index in generatedOpponents, and its button hands that index back to the
 * page, which charges for the challenge, starts the battle and closes. The banners and
 * generatedOpponents must therefore be rebuilt together.
 */
#include "screens/arena/pick_opponent_page.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "framework/logging/dev_log.h"
#include "game/analytics/game_analytics.h"
#include "game/player/player_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/arena/event_game_mode.h"
#include "screens/arena/events_tab.h"
#include "ui/kit/controls.h"

namespace {

// Dereferences the event mode without a check, so the page may be filled or used only while that
// mode exists.
EventGameMode& ArenaOfPage(const GameBehaviour& owner) {
    return *owner.GameMode().eventGameMode;
}

// Entries whose object is already gone are skipped, and clearing the list keeps a second call from
// destroying anything twice.
void DestroyAll(auto& nodes) {
    for (auto& node : nodes)
        if (node) node->GetNode().Destroy();
    nodes.clear();
}

} // namespace

void UI_EventPlayerBannerSmall::UpdateInfo(const EventMode::SimpleContestant& data, int rank) {
    entry->Initialize(*this, rank, data);
}

void UI_EventPlayerBannerSmall::HideLeagueReward() {
    entry->HideLeagueReward();
}

void UI_EventRivalBanner::Initialize(UIPage_EventPickOpponent& page) {
    controller = page;
    GameBehaviour::Initialize(page);
    challenge->onClick.AddLazyListener(this, &UI_EventRivalBanner::Challenge);
}

// bannerId must be the rival's index in the page's generatedOpponents, because Challenge sends it
// back unchanged.
void UI_EventRivalBanner::UpdateInfo(int bannerId, const Opponent& opponent) {
    id = bannerId;
    leaderboardEntry->Initialize(*this, opponent.rank, opponent.contestant);
    leaderboardEntry->HideLeagueReward();
    Rating = opponent.Score();
    const EventGameMode& arena = ArenaOfPage(*this);
    // The difference is taken as rival minus player: a rival at 1250 against a player at 1200
    // passes 50, and a weaker rival passes a negative number.
    const int gain =
        arena.Settings().rating.GetRatingFromBattle(opponent.Score() - arena.Level().CurrentRating(), true);
    txtReward->SetText(fmt::format("+{}", gain));
}

void UI_EventRivalBanner::Challenge() {
    if (controller) controller->ChallengeOpponent(id);
}

void UIPage_EventPickOpponent::OnInitialize() {
    UIPage::OnInitialize();
    // The page has no other way out.
    closeButton->onClick.AddLazyListener(this, &UIPage_EventPickOpponent::Close);
}

void UIPage_EventPickOpponent::RequestPage() {
    UIPage::RequestPage();
    UpdatePlayerInfo();
    GenerateOpponents();
    // The flag is lowered on each request, so a page that is opened again accepts a new challenge.
    selectingOponent = false;
}

// Replaces the old banner with a new one, so repeated calls don't stack banners in the socket. If
// the level has no contestant for the player, the banner stays without a row.
void UIPage_EventPickOpponent::UpdatePlayerInfo() {
    if (playerRating) playerRating->GetNode().Destroy();
    playerRating = {};
    const ArenaEventLevel& level = ArenaOfPage(*this).Level();
    Node& node = AddRect(*playerRatingSocket, "PlayerBanner", Place::Fill());
    // The template adds the banner component, so it has to run before Require looks for it.
    smallBannerTemplate(node);
    playerRating = node.Require<UI_EventPlayerBannerSmall>();
    playerRating->Initialize(*this);
    if (const EventMode::SimpleContestant* player = level.GetSimplePlayerContestant()) {
        // The row is copied because the level's record is read-only here, and the name shown is
        // the player's current username.
        EventMode::SimpleContestant row = *player;
        row.name = Player().Username();
        playerRating->UpdateInfo(row, level.PlayerRank());
    }
    playerRating->HideLeagueReward();
}

void UIPage_EventPickOpponent::ClearOpponents() {
    DestroyAll(opponents);
    for (Ref<Node>& line : lines)
        if (line) line->Destroy();
    lines.clear();
}

// The old banners and lines go first, then one banner is built per rival in list order, so banner
// i belongs to generatedOpponents[i]. Separators stand only between rivals: three rivals get two
// lines.
void UIPage_EventPickOpponent::GenerateOpponents() {
    ClearOpponents();
    generatedOpponents = GetRandomOpponents();
    for (std::size_t i = 0; i < generatedOpponents.size(); ++i) {
        Node& node = AddRect(*opponentSocket, fmt::format("Rival {}", i + 1), Place::Center({}));
        rivalBannerTemplate(node);
        auto& banner = node.Require<UI_EventRivalBanner>();
        banner.Initialize(*this);
        banner.UpdateInfo(static_cast<int>(i), generatedOpponents[i]);
        opponents.emplace_back(banner);
        if (i + 1 < generatedOpponents.size()) {
            Node& line = AddRect(*opponentSocket, "Separator", Place::Center({}));
            separatorTemplate(line);
            lines.emplace_back(line);
        }
    }
}

// Null rivals are dropped, so the result can be shorter than rivalsPerChallenge, and even empty.
std::vector<Opponent> UIPage_EventPickOpponent::GetRandomOpponents() const {
    const EventGameMode& arena = ArenaOfPage(*this);
    const ArenaEventLevel& level = arena.Level();
    std::vector<Opponent> picked;
    for (const EventMode::Contestant* rival : level.GetRandomContestants(arena.Settings().rivalsPerChallenge)) {
        if (!rival) continue;
        Opponent opponent;
        // A negative rank is raised to 0. If the level has no simple row for the rival, the
        // opponent keeps a default contestant.
        opponent.rank = std::max(0, level.GetContestantRank(rival->id));
        if (const EventMode::SimpleContestant* row = level.GetSimpleContestant(rival->id)) opponent.contestant = *row;
        picked.push_back(opponent);
    }
    return picked;
}

void UIPage_EventPickOpponent::ChallengeOpponent(int id) {
    // The index is checked before the flag is raised, so a bad one throws without using up the
    // visit's challenge.
    if (id < 0 || id >= static_cast<int>(generatedOpponents.size()))
        throw std::out_of_range(fmt::format("Trying to pick opponent {}, but it is out of range.", id));
    if (selectingOponent) return;
    // Raised before anything is paid, so a second press, on this banner or another, neither
    // charges again nor starts another battle.
    selectingOponent = true;
    EventGameMode& arena = ArenaOfPage(*this);
    const auto& settings = arena.Settings();
    // Reaching the count is enough: with a characterRollCount of 3, three completed rolls already
    // give true.
    const bool rolled = arena.Level().RollsCompleted() >= settings.rolls.characterRollCount;
    const ChallengeFormat format = arena.GetChallengeFormat(rolled);
    if (format == ChallengeFormat::Energy) {
        arena.ConsumeEnergy(settings.energy.challengePrice);
    } else if (format == ChallengeFormat::HardCurrency) {
        arena.ChallengeForHC(settings.energy.HardCurrencyPrice());
    } else {
        DevLog::Log("Event Mode", "Tried to challenge a player without having HC or energy");
        return;
    }
    // This is a reference into generatedOpponents, so the list must not be rebuilt until the
    // battle has been started with it.
    const Opponent& opponent = generatedOpponents[static_cast<std::size_t>(id)];
    GameAnalytics().Events().SendEventBattleStartedEvent({.playerRating = arena.Level().CurrentRating(),
                                                          .enemyRating = opponent.Score(),
                                                          .eventId = LevelTypeId::Event_Arena},
                                                         format == ChallengeFormat::Energy);
    DevLog::Log("Event Mode", "[Event Mode] Picked opponent #{0}, which is: {1} ({2})", id, opponent.Name(),
                opponent.Score());
    arena.PlayWorld(opponent);
    Close();
}

// Banners that no longer exist are skipped. The comparison is strict, so the earlier banner wins a
// tie: ratings 1180, 1150, 1150 give the second.
UI_EventRivalBanner* UIPage_EventPickOpponent::GetLowestRatingRival() const {
    UI_EventRivalBanner* lowest = nullptr;
    for (const Ref<UI_EventRivalBanner>& banner : opponents)
        if (banner && (!lowest || banner->Rating < lowest->Rating)) lowest = banner.Get();
    return lowest;
}
