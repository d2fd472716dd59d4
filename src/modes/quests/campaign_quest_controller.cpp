/*
 * Keeps the campaign's quest list in step with the battle pass: perks decide how many places are
 * open, and the experience still needed decides whether another quest may come. A new quest takes
 * its goal and its reward from the furthest unlocked world. Play events pass through `Report`,
 * which drops them outside the campaign, and on to `UpdateQuests`. A claim goes through
 * `TryCompleteQuest`, which takes the quest out of the list, starts the regular quests if the last
 * tutorial quest has just gone, and then pays.
 */
#include "modes/quests/campaign_quest_controller.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "economy/battle_pass/battle_pass_controller.h"
#include "economy/battle_pass/battle_pass_settings.h"
#include "economy/lootboxes/lootbox_settings.h"
#include "engine/time/device_time.h"
#include "game/analytics/game_analytics.h"
#include "game/cards/unit_card.h"
#include "game/currencies/currency.h"
#include "game/notifications/game_notification_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_settings.h"
#include "modes/quests/quest_remote_settings.h"
#include "modes/quests/quest_settings.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_settings.h"

void CampaignQuestController::OnInitialize() {
    BaseQuestController::OnInitialize();
    Notifications().onStartNotifications.AddLazyListener(this, &CampaignQuestController::HandleNotifications);
}

void CampaignQuestController::HandleRemoteSettings(const QuestControllerRemoteSettingsData& settings) {
    // Read only when a quest is claimed, so a change also affects quests that were drawn before
    // it.
    everyQuestShouldGiveLootbox = settings.everyCampaignQuestShouldGiveLootbox;
    BaseQuestController::HandleRemoteSettings(settings);
}

const CampaignQuestSettings& CampaignQuestController::Settings() const {
    return GameSettings().quest->campaignQuest;
}

CampaignGameMode& CampaignQuestController::Campaign() const {
    return *GameMode().campaignGameMode;
}

int CampaignQuestController::MaxCampaignQuests() const {
    return Settings().maxNumberOfQuests;
}

// With 5 places and 2 of them locked, a player without perks has 3. Settings that lock more places
// than exist give a negative number: `CampaignQuestSlotsFull` then holds even for an empty list,
// and code that needs a size must clamp it first.
int CampaignQuestController::MaxActiveCampaignQuests() const {
    return MaxCampaignQuests() - (BattlePass().CanUsePerks() ? 0 : BattlePass().Settings().lockedQuestsCount);
}

void CampaignQuestController::RemoveActiveCampaignQuestsAboveMaxAmount() {
    std::vector<QuestState>& active = Edit().activeQuests;
    // A negative count would turn into a huge size in `resize`.
    const int places = std::max(MaxActiveCampaignQuests(), 0);
    if (ActiveQuestCount() <= places) return;
    // Cuts from the end of the list. The quests there are gone with their progress, even finished
    // ones.
    active.resize(places);
    onActiveQuestsChanged.Invoke();
}

// The experience test looks at what the held quests promise before the new one is added, so the
// last quest may overshoot. With 100 needed and 80 promised, one more quest of 50 is allowed; at
// 100 promised, none is.
bool CampaignQuestController::CanAddQuest() const {
    return BattlePass().HasMilestoneToComplete() && !CampaignQuestSlotsFull() && !IsTutorialQuestInProgress() &&
           CalculateBattlePassExperienceInActiveQuests() < BattlePass().ExperienceNeeded();
}

// A given id is only looked up in the catalogue. The filters below apply to random draws alone.
const QuestData* CampaignQuestController::GetQuestDataForGeneratingQuest(QuestID id) const {
    if (id != QuestID::Invalid) return GetAvailableQuestData(id);
    const bool isLootboxDue = BattlePass().CanGiveLootboxWithQuest();
    return GetRandomQuestData([&](const QuestData& data) {
        // The quest claimed last is left out so that it does not come straight back. That id is
        // not part of the record, so after a restart it excludes nothing. A due lootbox narrows
        // the draw to entries that may give one, but such entries can also be drawn when none is
        // due.
        return CanBeDrawn(data.questID) && data.questID != lastCompletedQuestId && (data.givesLootbox || !isLootboxDue);
    });
}

// Does not ask `CanAddQuest`, so callers must check for room themselves. When no entry or no
// reward is found, the list stays as it was.
void CampaignQuestController::GenerateQuest(QuestID id) {
    const QuestData* data = GetQuestDataForGeneratingQuest(id);
    if (!data) {
        DevLog::LogWarning("", "QuestData when Generating Quest is null");
        return;
    }
    const int world = Campaign().UnlockedWorldIndex();
    const std::optional<RewardDefinition> reward = GetRewardDefinition(world);
    if (!reward) {
        DevLog::LogWarning("", "RewardDefinition when Generating Quest is null");
        return;
    }
    // Counted when the quest is drawn, not when it is claimed. It has to follow the choice of
    // entry and reward, which both ask whether a lootbox is due, and the checks above, so that a
    // failed draw uses none up.
    if (reward->IsLootbox()) BattlePass().IncrementLootboxGiven();
    AddQuest(data->GetInitialCampaignQuestState(world, *reward));
}

bool CampaignQuestController::TryCompleteQuest(QuestID id, Node* claimedFrom) {
    if (IsTutorialBlocking(id)) return false;

    // Must be read before the quest leaves the list. Read afterwards, it would match the later
    // check in `TryEndTutorialQuests`, and the regular quests would not start.
    const bool wasTutorialInProgress = IsTutorialQuestInProgress();
    std::optional<QuestState> quest = TakeFinishedQuest(id);
    if (!quest) return false;
    lastCompletedQuestId = id;
    // The regular quests enter the list before the payout, so progress that the payout reports can
    // count towards them.
    TryEndTutorialQuests(wasTutorialInProgress);

    if (everyQuestShouldGiveLootbox && !quest->isTutorial) {
        // Uses the world the quest was drawn for, not the furthest one now. If that world has no
        // quest lootbox, the original reward stands.
        quest->reward = GetLootboxRewardDefinition(quest->targetWorld).value_or(quest->reward);
    }
    PayQuest(*quest, claimedFrom);
    GameAnalytics().Properties().SetNumberOfCompletedQuests(CompleteQuestCount());
    return true;
}

// Replaces the whole list without regard to open places or promised experience. Quests held until
// now are dropped unpaid.
void CampaignQuestController::OverrideActiveQuests(std::vector<QuestState> states) {
    Edit().activeQuests = std::move(states);
    onActiveQuestsChanged.Invoke();
}

bool CampaignQuestController::IsTutorialBlocking(QuestID id) const {
    const TutorialController& tutorial = Tutorial();
    if (tutorial.IsTutorialBlockingElement(Element::Quests)) return true;
    if (!tutorial.IsTutorialBlockingElement(Element::OtherThanFirstTutorialQuest)) return false;
    const std::vector<QuestState>& firstQuests = GameSettings().tutorialSettings->firstQuest.states;
    // In this step the first authored tutorial quest may be claimed, and so may quests that are
    // not the tutorial's. Other tutorial quests have to wait.
    if (!firstQuests.empty() && firstQuests.front().questID == id) return false;
    const auto quest = std::ranges::find(ActiveQuests(), id, &QuestState::questID);
    return quest != ActiveQuests().end() && quest->isTutorial;
}

bool CampaignQuestController::IsTutorialQuestInProgress() const {
    return std::ranges::any_of(ActiveQuests(), &QuestState::isTutorial);
}

// Acts only on the claim that removes the last tutorial quest, hence the comparison of before and
// after.
void CampaignQuestController::TryEndTutorialQuests(bool wasInProgress) {
    if (!wasInProgress || IsTutorialQuestInProgress()) return;
    if (Tutorial().FTUE_LaunchFirstQuest() != TutorialState::Completed) return;
    StartQuestSystem();
}

void CampaignQuestController::StartQuestSystem() {
    // `take` must not be given a negative count. These are all the open places, not just the free
    // ones: with four ids listed and three places, the first three are generated in their listed
    // order.
    const int places = std::max(MaxActiveCampaignQuests(), 0);
    for (QuestID id : Settings().questsOnStart | std::views::take(places)) GenerateQuest(id);
}

LootboxID CampaignQuestController::GetLootboxIdForWorldIndex(int worldIndex) const {
    const auto* world = GameSettings().campaign->GetCampaignWorldDefinition(worldIndex);
    return world ? world->GetData().worldQuestLootbox : LootboxID::Invalid;
}

std::optional<RewardDefinition> CampaignQuestController::GetLootboxRewardDefinition(int worldIndex) const {
    const LootboxID box = GetLootboxIdForWorldIndex(worldIndex);
    if (box == LootboxID::Invalid) return std::nullopt;
    return RewardDefinition(box, 1);
}

// A due lootbox is not swapped for experience when the world has none. The result is then empty
// and `GenerateQuest` adds nothing.
std::optional<RewardDefinition> CampaignQuestController::GetRewardDefinition(int worldIndex) const {
    if (BattlePass().CanGiveLootboxWithQuest()) return GetLootboxRewardDefinition(worldIndex);
    return RewardDefinition(RewardType::BattlePassExperience, BattlePass().Settings().experiencePerQuest);
}

int CampaignQuestController::CalculateBattlePassExperienceInActiveQuests() const {
    int sum = 0;
    for (const QuestState& quest : ActiveQuests()) sum += ExperienceIn(quest.reward);
    return sum;
}

// For a lootbox, this is the amount on its first regular card of battle pass experience, counted
// for a single box. An unknown box or one without such a card counts as 0.
int CampaignQuestController::ExperienceIn(const RewardDefinition& reward) const {
    if (reward.type == RewardType::BattlePassExperience) return reward.amount;
    const LootboxDefinition* box = reward.IsLootbox() ? GameSettings().lootbox->FindBox(reward.LootboxId()) : nullptr;
    if (!box) return 0;
    const auto slot = std::ranges::find_if(box->regularCards, [](const LootboxCardDefinition& card) {
        return Card::GetItemType(card.id) == Card::ItemType::BattlePassExperience;
    });
    return slot == box->regularCards.end() ? 0 : slot->amount;
}

void CampaignQuestController::HandleNotifications() {
    // With no free place there is no refill to announce.
    if (CampaignQuestSlotsFull()) return;
    Notifications().ScheduleNotification(NotificationType::CampaignQuestRefilled,
                                         DeviceTime::ToLocal(BattlePass().NextUnlock()));
}

void CampaignQuestController::SubscribeToProgressEvents() {
    BattlePass().onPerkStateChanged.AddLazyListener(this, &CampaignQuestController::OnBattlePassPerkStateChanged);
    World().onRoundWon.AddLazyListener(this, &CampaignQuestController::OnBattleWon);
    Campaign().OnBattleRoundChanged.AddLazyListener(this, &CampaignQuestController::OnRoundReached);
    World().pawns->onEnemyDefeated.AddLazyListener(this, &CampaignQuestController::OnEnemyDefeated);
    World().pawns->onPawnMerged.AddLazyListener(this, &CampaignQuestController::OnPawnMerged);
    MediumCurrency().onCurrencyGained.AddLazyListener(this, &CampaignQuestController::OnCurrencyGained);
}

// Losing the perks closes places at once. Gaining them adds at most one quest here, and
// `HandleUpdate` fills the other places one at a time.
void CampaignQuestController::OnBattlePassPerkStateChanged() {
    if (!BattlePass().CanUsePerks()) {
        RemoveActiveCampaignQuestsAboveMaxAmount();
    } else if (CanAddQuest()) {
        GenerateQuest(QuestID::Invalid);
    }
}

void CampaignQuestController::OnBattleWon() {
    Report({.type = QuestProgressType::BattleWon});
}

void CampaignQuestController::OnRoundReached(int round) {
    // The round is an index, while goals count rounds: index 4 is reported as 5.
    Report({.type = QuestProgressType::RoundReached, .progressAmount = round + 1});
}

void CampaignQuestController::OnEnemyDefeated(const UnitCard& card) {
    const std::vector<UnitType>& types = card.unitAsset->GetUnitTypes();
    // Only a unit's first type counts, so an enemy with two types does not advance a quest for its
    // second.
    Report({.type = QuestProgressType::EnemyDefeated, .unitType = types.empty() ? UnitType::None : types.front()});
}

void CampaignQuestController::OnPawnMerged(int starLevel) {
    Report({.type = QuestProgressType::UnitMerged, .unitStarLevel = starLevel});
}

void CampaignQuestController::OnCurrencyGained(std::int64_t amount) {
    // A gain of 3,000,000,000 is reported as 2,147,483,647 and does not wrap to a negative number.
    const auto counted = static_cast<int>(std::min<std::int64_t>(amount, std::numeric_limits<int>::max()));
    Report({.type = QuestProgressType::MCurrecyGained, .progressAmount = counted});
}

void CampaignQuestController::Report(QuestProgress progress) {
    if (!GameMode().CampaignActive()) return;
    // The world being played, which may lie behind the furthest one. Without this the report would
    // keep its default world of 1 and could match the wrong round quest.
    progress.world = Campaign().CurrentWorldIndex();
    UpdateQuests(progress);
}
