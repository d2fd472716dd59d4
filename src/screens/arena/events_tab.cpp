/*
 * Runs the arena tab and the widgets on it. Changes of energy, rank and rolls lead to UpdateUI,
 * which reads the arena level afresh and pushes it into the player's row, the energy bar, the two
 * action buttons and the banner. The rating takes its own path: UpdateRating sets the old and new
 * values, an animator trigger sets the count moving, and a trigger that comes while the tab is
 * hidden waits in pendingCount. A change of rank swaps the banner in a sequence that Close can cut
 * short.
 */
#include "screens/arena/events_tab.h"

#include <algorithm>
#include <vector>

#include "economy/battle_pass/battle_pass_controller.h"
#include "economy/offers/offer_art.h"
#include "economy/rewards/reward_type.h"
#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/animation/animator_extension.h"
#include "framework/assets/latest_load.h"
#include "framework/logging/dev_log.h"
#include "framework/numbers/exponent.h"
#include "framework/text/set_text_core.h"
#include "framework/ui/fillbar.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/unit_asset.h"
#include "game/player/player_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/art/themes.h"
#include "game/settings/art_settings.h"
#include "modes/arena/event_game_mode.h"
#include "screens/arena/battle_end_page.h"
#include "screens/arena/event_art_settings.h"
#include "screens/events/energy_rv_button.h"
#include "screens/prompts/generic_question.h"
#include "screens/widgets/animated_number.h"
#include "screens/widgets/ui_character_head.h"
#include "ui/kit/controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"
#include "ui/widgets/countdown_timer.h"

namespace {

// Needs a game mode controller that holds an arena mode: the pointer is followed without a test.
EventGameMode& ArenaOf(const GameBehaviour& owner) {
    return *owner.GameMode().eventGameMode;
}

std::string ShortNumber(int value) {
    return Exponent::GetExponentShort(static_cast<std::int64_t>(value), 7);
}

// The head asked of a socket last: one which arrives after a later request is dropped.
class HeadSocket : public Component {
public:
    LatestLoad<UI_CharacterHead> head;
};

} // namespace

void LoadAvatarHead(const GameBehaviour& owner, Node& socket, CardID id, bool defaultSkin, std::string_view category) {
    // The loop walks a copy of the child list, because destroying a child may change the list
    // itself.
    for (Node* child : std::vector<Node*>(socket.Children())) child->Destroy();
    auto& requests = socket.GetOrAdd<HeadSocket>();
    // Dropped before the card is checked, so a failed lookup also cancels the earlier request.
    // Otherwise the previous head could still arrive in a socket that is meant to stay empty.
    requests.head.Drop();
    const CardAsset* card = owner.CardDatabase().Get(id);
    if (!card) {
        DevLog::LogError(category, "The card {0} does not exist in database.", static_cast<int>(id));
        return;
    }
    const auto* unit = dynamic_cast<const UnitAsset*>(card);
    if (!unit) {
        DevLog::LogError(category, "The card {0} is not a unit", static_cast<int>(id));
        return;
    }
    requests.head.Start(unit->InstantiateAsyncCharacterHead(socket, defaultSkin), requests, [](UI_CharacterHead*) {});
}

// A contestant's row.

void UI_LeaderboardEntry::Initialize(GameBehaviour& parent, int rank, const EventMode::SimpleContestant& data) {
    GameBehaviour::Initialize(parent);
    // A reused row that changes between a rival and the player changes between the default and the chosen skin.
    const bool sameSkin = isPlayer == data.isPlayer;
    // Overwritten after the comparison above, which needs the flag of the contestant the row
    // showed before.
    isPlayer = data.isPlayer;
    rankText->SetText(std::to_string(rank));
    usernameText->SetText(data.name);
    scoreText->SetText(ShortNumber(data.score));
    UpdateLeagueReward(rank);
    UpdateColor(rank);
    // Loading is skipped when the card and the kind of skin are unchanged. A row that showed a
    // rival with some card and now shows the player with the same card loads again, because the
    // player may wear another skin.
    if (data.avatar != loadedAvatar || !sameSkin) {
        UpdateAvatar(data.avatar, !data.isPlayer);
        loadedAvatar = data.avatar;
    }
}

void UI_LeaderboardEntry::SetUsername(const std::string& name) {
    usernameText->SetText(name);
}

// The glow takes its colour from the band the rank falls in, the icon from the prize for the rank
// itself. Both images are optional. Each is switched off when it has nothing to show, so a reused
// row does not keep the prize of an earlier rank.
void UI_LeaderboardEntry::UpdateLeagueReward(int rank) {
    const auto& ratings = ArenaOf(*this).Settings().rating;
    const int band = ratings.GetLeaderboardRankIndex(rank);
    const EventArtSettings::RankColors* colours = band < 0 ? nullptr : ArtSettings().events->GetRankColors(band);
    if (rankRewardIcon) {
        const auto* prize = ratings.GetLeaderboardReward(rank);
        // A rank without a prize gets an empty sprite, which tests false below. One check thus
        // covers a missing prize and a reward that has no icon.
        const Sprite icon = prize ? GetRewardIconVisuals(GameController(), &prize->reward, false).icon : Sprite();
        rankRewardIcon->GetNode().SetActive(static_cast<bool>(icon));
        if (icon) rankRewardIcon->SetSprite(icon);
    }
    if (rankRewardGradient) {
        rankRewardGradient->GetNode().SetActive(colours != nullptr);
        if (colours) rankRewardGradient->SetColor(colours->glowColor);
    }
}

// Scales the place number and sets no colour. Positions are matched exactly: with the sizes of the
// tab's own row, place 2 gets 1.1, while place 4 is not listed and gets the fallback's 0.9.
void UI_LeaderboardEntry::UpdateColor(int rank) {
    const auto entry = std::ranges::find(colors, rank, &RankColors::position);
    const float size = entry == colors.end() ? fallback.textSize : entry->textSize;
    rankText->GetNode().SetLocalScale(size);
}

void UI_LeaderboardEntry::UpdateAvatar(CardID id, bool defaultSkin) {
    if (avatarSocket) LoadAvatarHead(*this, *avatarSocket, id, defaultSkin, "LeaderboardEntry");
}

void UI_LeaderboardEntry::UpdatePlayerAvatar() {
    // Recorded here as well, so that a later Initialize with the same card finds it loaded and
    // does not load it twice.
    loadedAvatar = Player().Avatar();
    UpdateAvatar(loadedAvatar, false);
}

void UI_LeaderboardEntry::HideLeagueReward() {
    if (rankRewardIcon) rankRewardIcon->GetNode().SetActive(false);
    if (rankRewardGradient) rankRewardGradient->GetNode().SetActive(false);
}

// The challenge.

void UI_EventChallenge::Initialize(UI_Events& owner) {
    parent = owner;
    GameBehaviour::Initialize(owner);
}

// True from the required number of rolls upwards: if 3 are required, 2 completed rolls give false,
// 3 or 4 give true.
bool UI_EventChallenge::HasRolledUnits() const {
    const EventGameMode& arena = ArenaOf(*this);
    return arena.Level().RollsCompleted() >= arena.Settings().rolls.characterRollCount;
}

// Both arguments are ignored. The arena decides the format, and the format decides the rest: None
// swaps the button for the inactive plate, hard currency changes the price, the icon and the click
// handler, and energy keeps the plain ones.
void UI_EventChallenge::UpdateInfo(int, bool) {
    const EventGameMode& arena = ArenaOf(*this);
    const auto& energy = arena.Settings().energy;
    const bool rolled = HasRolledUnits();
    const ChallengeFormat format = arena.GetChallengeFormat(rolled);
    challengeButton->GetNode().SetActive(format != ChallengeFormat::None);
    inactive->SetActive(format == ChallengeFormat::None);
    costText->SetColor(format == ChallengeFormat::Energy         ? activeColor
                       : format == ChallengeFormat::HardCurrency ? hardCurrencyColor
                                                                 : inactiveColor);
    costText->SetText(std::to_string(energy.challengePrice));
    // The handler depends on the format and this method runs at each refresh. Without the
    // clearing, handlers would pile up, and a press could still run the one of an earlier format.
    challengeButton->onClick.RemoveAllListeners();
    if (format == ChallengeFormat::HardCurrency) {
        costText->SetText(std::to_string(energy.HardCurrencyPrice()));
        challengeButton->onClick.AddListener(this, &UI_EventChallenge::ConfirmHCExpenditure);
    } else {
        challengeButton->onClick.AddListener(this, &UI_EventChallenge::OpenChallengeScreen);
    }
    // The price stays hidden until the heroes are rolled, although its text and colour are already
    // set.
    costText->GetNode().SetActive(rolled);
    energyIcon->SetActive(format != ChallengeFormat::HardCurrency);
    hardCurrencyIcon->SetActive(format == ChallengeFormat::HardCurrency);
}

void UI_EventChallenge::OpenChallengeScreen() {
    EventGameMode& arena = ArenaOf(*this);
    // A press is ignored when the menu has moved to another tab or the arena still reports an
    // earlier press, so two quick taps do not open the page twice.
    if (UI().MenuButtons().MenuState() != MenuState::Events || arena.HasPressedButton()) return;
    arena.PressButton();
    // Asked again, because the format may have changed since the button was last refreshed. The
    // press has been recorded by now, even if this returns.
    if (arena.GetChallengeFormat(HasRolledUnits()) == ChallengeFormat::None) return;
    UIPages().OpenPickOpponent();
}

void UI_EventChallenge::ConfirmHCExpenditure() {
    if (ArenaOf(*this).Settings().energy.shouldConfirmPlayForHardCurrency) {
        AskForCurrency();
    } else {
        OpenChallengeScreen();
    }
}

void UI_EventChallenge::AskForCurrency() {
    const EventGameMode& arena = ArenaOf(*this);
    const auto& energy = arena.Settings().energy;
    const GenericQuestion& asked = energy.askToSpendHardCurrency;
    // What is left today: a count from an earlier day no longer holds.
    const int left = energy.maxHardCurrencyRollsPerDay - arena.Level().HCRollsDone();
    const std::string cost =
        ArtSettings().themes->GetRewardAsText(RewardType::Currency_Hard, energy.HardCurrencyPrice());
    // The order of the arguments is fixed by the authored question: {0} is the price, {1} the
    // plays left and {2} the daily limit. With a limit of 5 and 2 plays done, {1} reads 3.
    const std::string text = DevLog::FormatSafely(asked.question, cost, left, energy.maxHardCurrencyRollsPerDay);
    // A yes goes through OpenChallengeScreen and so through its checks, since the state can change
    // while the question is open. A no changes nothing.
    UIPages().AskQuestion(GenericQuestion(asked, text, Delegate<bool>(this, [this](bool yes) {
                                              if (yes) OpenChallengeScreen();
                                          })));
}

// Energy.

void UI_EventEnergy::Initialize(GameBehaviour& owner) {
    GameBehaviour::Initialize(owner);
    countdown->Initialize(*this, std::nullopt);
    fillbar->SetFormat("{0}/{1}");
    // UpdateInfo passes the refill time to the countdown through this event, so the listener has
    // to be added before the first refresh.
    onNextRecharge.AddListener(countdown.Get(), &UI_CountdownTimer::OnSetEndTime);
}

// At 3 of 5 the countdown runs and the exclamation mark is off; at 5 of 5, or above the maximum,
// it is the other way round. At 0 the text takes the inactive colour. A blocked event hides the
// countdown at any amount.
void UI_EventEnergy::UpdateInfo(int current, int max, DateTime nextRecharge, bool isBlocked) {
    onNextRecharge.Invoke(nextRecharge);
    fillText->SetColor(current != 0 ? activeColor : inactiveColor);
    extraEnergySparkles->SetActive(BattlePass().CanUsePerks());
    fillbar->SetFill(current, 0, max, true, false);
    fillbar->UpdateText(current, max);
    exclamationMark->SetActive(current >= max);
    countdown->GetNode().SetActive(current < max && !isBlocked);
}

void UI_EventEnergy::HandleUpdate() {
    if (countdown->GetNode().IsActiveInHierarchy()) countdown->HandleUpdate();
}

// The hero roll.

void UI_EventRollButton::Initialize(UI_Events& owner) {
    GameBehaviour::Initialize(owner);
    countdown->Initialize(*this, std::nullopt);
    onNextRoll.AddListener(countdown.Get(), &UI_CountdownTimer::OnSetEndTime);
    rollButton->onClick.AddListener(this, &UI_EventRollButton::Roll);
}

void UI_EventRollButton::Roll() {
    // Changes nothing on the button itself, which follows at the next UpdateInfo.
    ArenaOf(*this).StartNewRoll();
}

// The button needs a roll that is ready and an event that is not blocked; otherwise the inactive
// plate takes its place. The countdown shows just while a roll is still to come. A blocked event
// with a roll ready therefore shows the plate without a countdown.
void UI_EventRollButton::UpdateInfo(bool canRoll, DateTime nextRoll, bool isBlocked) {
    onNextRoll.Invoke(nextRoll);
    countdown->GetNode().SetActive(!isBlocked && !canRoll);
    rollText->SetActive(canRoll);
    const bool shown = canRoll && !isBlocked;
    rollButton->GetNode().SetActive(shown);
    inactive->SetActive(!shown);
}

void UI_EventRollButton::HandleUpdate() {
    if (countdown->GetNode().IsActiveInHierarchy()) countdown->HandleUpdate();
}

// The large banner.

void UI_EventPlayerBannerLarge::Initialize(GameBehaviour& owner) {
    GameBehaviour::Initialize(owner);
    countdown->Initialize(*this, std::nullopt);
    onEventEnd.AddListener(countdown.Get(), &UI_CountdownTimer::OnSetEndTime);
}

void UI_EventPlayerBannerLarge::UpdateInfo(DateTime eventEnd) {
    onEventEnd.Invoke(eventEnd);
}

void UI_EventPlayerBannerLarge::FadeIn() {
    AnimatorExtension::SetTrigger(animator, "Transition_In");
}

void UI_EventPlayerBannerLarge::FadeOut() {
    AnimatorExtension::SetTrigger(animator, "Transition_Out");
}

void UI_EventPlayerBannerLarge::HandleUpdate() {
    countdown->HandleUpdate();
}

// The tab.

void UI_Events::OnInitialize() {
    UI_MenuBase::OnInitialize();
    EventGameMode& arena = ArenaOf(*this);
    UI().MenuButtons().onMenuStateChanged.AddListener(this, &UI_Events::OnMenuStateChanged);
    // UpdateUI pushes values into these three widgets, so they are initialized before the arena's
    // events below can lead to it.
    energy->Initialize(*this);
    rollButton->Initialize(*this);
    challenge->Initialize(*this);
    arena.onChangedEnergy.AddListener(this, &UI_Events::UpdateUI);
    arena.onCanStartNewRoll.AddListener(this, &UI_Events::UpdateUI);
    arena.onPlayerRankChanged.AddListener(this, &UI_Events::UpdateUI);
    rating->onComplete.AddListener(this, &UI_Events::UpdateUI);
    arena.OnChangedRating.AddListener(this, &UI_Events::UpdateRating);
    leaderboardButton->onClick.AddListener(this, &UI_Events::OpenLeaderboard);
    playerEntryButton->onClick.AddListener(this, &UI_Events::OpenLeaderboard);
    avatarButton->onClick.AddListener(this, &UI_Events::OpenLeaderboardAvatars);
    Player().onAvatarChanged.AddListener(this, &UI_Events::UpdatePlayerAvatar);
    Player().onUsernameChanged.AddListener(this, [this] { playerEntry->SetUsername(Player().Username()); });
    BattlePass().onPerkStateChanged.AddListener(this, [this] {
        // A hidden tab can skip this refresh, because Open makes one anyway.
        if (UI().MenuButtons().MenuState() == MenuState::Events) UpdateUI();
    });
    energyRVButton->energyTarget = energy->particleTarget;
    energyRVButton->Initialize(*this);
}

void UI_Events::OnMenuStateChanged(MenuState state) {
    if (state == MenuState::Events) {
        Open();
    } else {
        Close();
    }
}

void UI_Events::Open() {
    // A hidden tab's animator has put the count back to its start, which would show the old rating again.
    if (!pendingCount && GameMode().EventActive()) UpdateRatingNoAnim();
    // Refreshed before the base class opens the page, so that it does not appear with old values.
    UpdateUI();
    UI_MenuBase::Open();
}

// Called at each change to a menu state other than Events, so it must also work on a closed tab. A
// banner change cut off halfway would leave the old banner in the socket and the new one hidden;
// this brings it to its end state at once.
void UI_Events::Close() {
    if (bannerChange.IsRunning()) {
        bannerChange.Stop();
        if (oldBanner) oldBanner->GetNode().Destroy();
        oldBanner = {};
        if (currentBanner) currentBanner->GetNode().SetActive(true);
    }
    UI_MenuBase::Close();
}

void UI_Events::HandleUpdateUi() {
    // Sends the trigger that UpdateRating had to put off. The old and new values were set back
    // then, so just the movement is missing. Clearing the flag makes it play once.
    if (pendingCount) {
        AnimatorExtension::SetTrigger(ratingAnimator, *pendingCount ? "Win" : "Lose");
        pendingCount.reset();
    }
    energy->HandleUpdate();
    rollButton->HandleUpdate();
    energyRVButton->HandleUpdate();
    if (currentBanner) currentBanner->HandleUpdate();
}

void UI_Events::UpdateUI() {
    // Without an active event the tab keeps what it last showed, and the remembered rank and event
    // id stay as they are.
    if (!GameMode().EventActive()) return;
    EventGameMode& arena = ArenaOf(*this);
    const ArenaEventLevel& level = arena.Level();
    const EventRankType rank = level.CurrentRank();
    if (const EventMode::SimpleContestant* player = level.GetSimplePlayerContestant()) {
        // A copy, because the name is replaced by the player's current one and the level's own
        // contestant must not change.
        EventMode::SimpleContestant row = *player;
        row.name = Player().Username();
        playerEntry->Initialize(*this, level.PlayerRank(), row);
    }
    // A delay serves one refresh. With 1.5 the bar is filled 1.5 seconds later, and the field goes
    // back to 0, so the next refresh fills it at once.
    if (energyFillbarDelay > 0) {
        StartSequence(FillEnergyLater(energyFillbarDelay));
        energyFillbarDelay = 0;
    } else {
        FillEnergy();
    }
    challenge->UpdateInfo(level.CurrentEnergy(), false);
    const bool isBlocked = !level.IsActive() || level.IsCompleted();
    rollButton->UpdateInfo(arena.CanStartNewRoll(), level.TimeUntilNextRoll(), isBlocked);
    // The first refresh finds lastRank at None and shows its banner without a transition; a later
    // step from bronze to silver is animated. If the rank changes again during a transition, no
    // second one starts. The first refresh after its end rebuilds the banner for the rank held by
    // then.
    if (lastRank != EventRankType::None && lastRank != rank) {
        if (!bannerChange.IsRunning()) bannerChange = StartSequence(UpgradeBanner(currentBanner));
    } else {
        UpdateBanner();
    }
    if (currentBanner) currentBanner->UpdateInfo(level.ShownEndTime());
    // Another event has been loaded: its rating is shown at once instead of counting on from the
    // rating of the last one.
    if (level.LoadedId() != eventIDlastUpdate) UpdateRatingNoAnim();
    eventIDlastUpdate = level.LoadedId();
    // Stored after the comparison above, which needs the rank of the previous refresh.
    lastRank = rank;
    UpdatePlayerAvatar();
}

void UI_Events::FillEnergy() {
    const ArenaEventLevel& level = ArenaOf(*this).Level();
    const bool isBlocked = !level.IsActive() || level.IsCompleted();
    energy->UpdateInfo(level.CurrentEnergy(), level.MaxEnergy(), level.TimeUntilNextRecharge(), isBlocked);
}

Sequence UI_Events::FillEnergyLater(float delay) {
    co_await Seconds(delay);
    // The level is read after the wait, so the bar shows the energy of that moment and not of the
    // moment the wait began.
    FillEnergy();
}

void UI_Events::UpdateBanner() {
    // The running sequence still uses both banners. Replacing the new one here would put a visible
    // banner next to the one fading out.
    if (bannerChange.IsRunning()) return;
    if (currentBanner) currentBanner->GetNode().Destroy();
    currentBanner = {};
    SpawnBanner(ArenaOf(*this).Level().CurrentRank());
}

void UI_Events::SpawnBanner(EventRankType rank) {
    const EventArtSettings::Banner& banner = ArtSettings().events->GetBanner(rank);
    // The node's name carries the rank to the template, which compares it with "Banner_" and the
    // enum name, so both sides must build it alike. A rank without a banner gives the fallback's
    // rank, None; the template finds no match for that and ends at the fallback too.
    Node& node = AddRect(*bannerSocket, "Banner_" + EnumName(banner.rank), Place::Fill());
    bannerTemplate(node);
    // The template has to add this component to the node, since it is required right after.
    currentBanner = node.Require<UI_EventPlayerBannerLarge>();
    currentBanner->Initialize(*this);
    ratingText->SetColor(banner.color);
}

Sequence UI_Events::UpgradeBanner(Ref<UI_EventPlayerBannerLarge> previous) {
    // Kept in a member so that Close can still destroy the old banner after it has stopped this
    // sequence.
    oldBanner = previous;
    SpawnBanner(ArenaOf(*this).Level().CurrentRank());
    Ref<UI_EventPlayerBannerLarge> fresh = currentBanner;
    // The new banner exists from the start, so currentBanner can take the end time, but it stays
    // hidden until the old one has gone.
    fresh->GetNode().SetActive(false);
    while (UIPages().eventBattleEnd->IsVisible()) co_await NextFrame();
    // The references are tested after the waits, because a banner may have been destroyed in the
    // meantime.
    if (oldBanner) oldBanner->FadeOut();
    co_await Seconds(0.9f);
    if (oldBanner) oldBanner->GetNode().Destroy();
    oldBanner = {};
    if (fresh) {
        fresh->GetNode().SetActive(true);
        fresh->FadeIn();
    }
}

void UI_Events::UpdateRatingNoAnim() {
    // The current rating is about to be shown, so a count still waiting would replay a change that
    // is already visible.
    pendingCount.reset();
    rating->StartLerp(AnimatedNumber::Update());
    storedRating = ArenaOf(*this).Level().CurrentRating();
    rating->SetNow(ShortNumber(storedRating));
}

void UI_Events::UpdateRating(bool win) {
    // -1 means that no rating has been shown yet, so there is no value to count from.
    if (storedRating == -1) {
        UpdateRatingNoAnim();
        return;
    }
    const int current = ArenaOf(*this).Level().CurrentRating();
    // With 1200 stored and 1230 now, the text counts from 1200 to 1230, and 1230 becomes the start
    // of the next count. The numbers come from the level; the argument just picks the movement.
    rating->StartLerp(storedRating, current);
    storedRating = current;
    // The rating changes during the battle, while the tab is hidden and its animator would drop the trigger.
    if (ratingAnimator->GetNode().IsActiveInHierarchy()) {
        AnimatorExtension::SetTrigger(ratingAnimator, win ? "Win" : "Lose");
    } else {
        // One result is kept: a second battle before the tab shows replaces the first, as its
        // values did in StartLerp.
        pendingCount = win;
    }
}

void UI_Events::UpdatePlayerAvatar() {
    UpdateAvatar(Player().Avatar());
}

void UI_Events::UpdateAvatar(CardID id) {
    if (!playerHeadSocket) return;
    // The tab refreshes many times a second while its rating counts; a head loaded anew each time would never show.
    const UnitAsset* unit = CardDatabase().GetUnit(id);
    const int skin = unit ? unit->GetSkinIndex() : -1;
    // The skin is compared too, since the same hero in another skin needs a new head. A card that
    // is no unit counts as skin -1 and is remembered as well, so its failed load is not repeated
    // and logged at each refresh.
    if (id == shownAvatar && skin == shownSkin) return;
    shownAvatar = id;
    shownSkin = skin;
    LoadAvatarHead(*this, *playerHeadSocket, id, false);
}

void UI_Events::OpenLeaderboard() {
    UIPages().OpenLeaderboard(false);
}

void UI_Events::OpenLeaderboardAvatars() {
    UIPages().OpenSelectAvatar(true);
}
