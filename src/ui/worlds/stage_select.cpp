/*
 * Fills the stage tab for the current world and keeps it in step with the card in the middle of
 * the list. Open() makes missing cards and gives each its state; OnScrollTargetChanged() derives
 * the title, start button, progress line and lower panel from the list's target index. Both take
 * states from StateOf(), so a card and the panel under it agree. currentStageIndex carries the
 * choice to the start button. The lower panel holds new heroes or a reward, never both.
 */
#include "ui/worlds/stage_select.h"

#include <algorithm>

#include "economy/lootboxes/lootbox_controller.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/logging/dev_log.h"
#include "framework/text/set_text_core.h"
#include "game/cards/card_asset.h"
#include "game/cards/card_asset_database.h"
#include "game/settings/art/icon_sets.h"
#include "game/settings/art_settings.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_level.h"
#include "modes/campaign/campaign_settings.h"
#include "screens/cards/card_head_preview.h"
#include "screens/widgets/info_pop_up.h"
#include "tutorial/tutorial_controller.h"
#include "ui/kit/kit.h"
#include "ui/menu/bottom_ui.h"
#include "ui/shell/ui_controller.h"

void UI_StageSelectNewHeroes::OnInitialize() {
    database = CardDatabase();
    infoPopUpButton->onClick.AddListener(this, [this] { infoPopUp->SetTrigger(); });
}

// Only a locked stage previews heroes; for any other state, or without a database, the list stays
// empty, every head is hidden and the result is false. The caller uses that result to show or hide
// the whole panel.
bool UI_StageSelectNewHeroes::UpdateHeads(WorldStageState state, int worldIndex, int stageIndex) {
    shownHeroes.clear();
    if (state == WorldStageState::Locked && database) {
        // The database counts worlds and stages from 1, so world 0, stage 4 is looked up as 1 and
        // 5.
        const std::optional<CardArray> unlocked = database->GetUnlockedAtStep(worldIndex + 1, stageIndex + 1);
        if (unlocked) {
            for (const CardID id : *unlocked) {
                // Heroes that can already drop are no news to the player, so they are left out.
                if (!database->IsCurrentlyDroppable(id)) shownHeroes.push_back(id);
            }
        }
        // Ascending by the rarity's enum value; the stable sort keeps the database's order among
        // equals. With three heads, values 2, 0, 1, 0 show as 0, 0, 1 and the 2 is cut.
        std::ranges::stable_sort(shownHeroes, {}, [](CardID id) { return static_cast<int>(Card::GetRarity(id)); });
    }
    for (int i = 0; i < std::ssize(characterHeads); ++i) {
        CardHeadPreview& head = *characterHeads[i];
        const bool shown = i < std::ssize(shownHeroes);
        head.GetNode().SetActive(shown);
        // An entry exists only if the database was set above, so the dereference never meets null.
        if (shown) head.Setup(shownHeroes[i], *database);
    }
    // Trimmed after the loop so that ShownHeroes() reports just what the heads show.
    if (std::ssize(shownHeroes) > std::ssize(characterHeads)) shownHeroes.resize(characterHeads.size());
    return !shownHeroes.empty();
}

void UI_StageSelectReward::UpdateReward(const StageData& stage) {
    std::string text = completeStageString;
    // Only the first {X} is replaced, and 3 is its length. A string without the placeholder is
    // shown as it is.
    if (const auto at = text.find("{X}"); at != std::string::npos) text.replace(at, 3, stage.stageName);
    rewardText->SetTextNoFormat(text);
    const RewardDefinition& reward = stage.stageReward;
    const auto& currencies = ArtSettings().iconSets->currencies;
    Sprite icon;
    switch (reward.type) {
        case RewardType::Currency_Medium:
            icon = currencies.GetSpriteForMediumCurrency(reward.amount);
            break;
        case RewardType::Currency_Hard:
            icon = currencies.GetSpriteForHardCurrency(reward.amount);
            break;
        case RewardType::Lootbox:
            icon = Lootboxes().GetLootboxIcon(reward.LootboxId());
            break;
        case RewardType::BattlePassExperience:
            icon = Icons::pass;
            break;
        default:
            // Invalid hides the reward quietly; any other type without a case above is logged too.
            // Both must clear the text, which was already written before the switch.
            if (reward.type != RewardType::Invalid) {
                DevLog::LogError("UI", "[UI_Stage] Unfamiliar reward {0} did not get visualized",
                                 EnumName(reward.type));
            }
            rewardText->SetTextNoFormat("");
            rewardIcon->GetNode().SetActive(false);
            return;
    }
    // The heads of this panel are reused from stage to stage, so an icon hidden by an earlier
    // reward has to be switched on again.
    rewardIcon->GetNode().SetActive(true);
    rewardIcon->SetSprite(icon);
}

void UI_StageSelect::OnInitialize() {
    UI_WorldStageBase::OnInitialize();
    newHeroes->Initialize(*this);
    rewards->Initialize(*this);
    for (const Ref<UI_WorldStageVisual>& visual : visuals) {
        // Cards that exist already get the list before Initialize(); CreateVisual() keeps the same
        // order for those made later.
        visual->scrollRect = uiSnappingScrollRect;
        visual->Initialize(*this);
    }
    backButton->onClick.AddListener(this, &UI_StageSelect::OnBackButtonPressed);
}

UI_WorldStageVisual& UI_StageSelect::CreateVisual() {
    UI_WorldStageVisual& visual = UI_WorldStageBase::CreateVisual();
    visual.scrollRect = uiSnappingScrollRect;
    visual.Initialize(*this);
    return visual;
}

void UI_StageSelect::OnStartButtonPressed() {
    if (Tutorial().IsTutorialBlockingElement(Element::StartRunButton)) return;
    Campaign().StartWorldStage(currentStageIndex);
}

void UI_StageSelect::OnBackButtonPressed() {
    UI().MenuButtons().ChangeMenuState(MenuState::Worlds);
}

void UI_StageSelect::OnMenuStateChanged(MenuState state) {
    if (state == MenuState::Stages) {
        Open();
    } else {
        Close();
    }
}

void UI_StageSelect::OnTutorialChanged() {
    // The list takes true as "not blocked", hence the negation. Lifting the block does not restore
    // dragging that was switched off by EnableScrolling().
    uiSnappingScrollRect->EnableTutorialScroll(!Tutorial().IsTutorialBlockingElement(Element::StageSelectScroll));
    backButton->SetInteractable(!Tutorial().IsTutorialBlockingElement(Element::StagesBackButton));
}

// The world decides first, and the stage counts only within the unlocked world. With stage 3
// unlocked there, 2 is Completed, 3 is InProgress and 4 is Locked; in an earlier world all three
// are Completed.
WorldStageState UI_StageSelect::StateOf(int stageIndex) const {
    const int world = CurrentWorldIndex();
    if (world < UnlockedWorldIndex()) return WorldStageState::Completed;
    if (world > UnlockedWorldIndex()) return WorldStageState::Locked;
    const int stage = UnlockedStageIndex();
    if (stageIndex < stage) return WorldStageState::Completed;
    if (stageIndex == stage) return WorldStageState::InProgress;
    return WorldStageState::Locked;
}

void UI_StageSelect::Open() {
    UI_WorldStageBase::Open();
    const auto* world = GameSettings().campaign->GetCampaignWorldDefinition(CurrentWorldIndex());
    if (!world) return;
    const std::vector<StageOrder>& stages = world->GetData().stageOrder;
    const int count = static_cast<int>(stages.size());
    currentStageIndex = GetCurrentUnlockedStageIndex(CurrentWorldIndex(), count - 1);
    while (std::ssize(visuals) < count) CreateVisual();
    for (int i = 0; i < count; ++i) {
        // `order` counts from 1 while StateOf() counts from 0, so order 1 asks for stage 0. The
        // state follows `order`, not the position in the vector.
        visuals[i]->UpdateStageVisual(world->ThemeID(), StateOf(stages[i].order - 1),
                                      Format("Stage {0}.{1}", CurrentWorldIndex() + 1, i), i);
    }
    ShowCards(count);
}

void UI_StageSelect::OnScrollTargetChanged() {
    const int index = uiSnappingScrollRect->CurrentTargetIndex();
    const auto* world = GameSettings().campaign->GetCampaignWorldDefinition(CurrentWorldIndex());
    if (!world) return;
    const std::vector<StageOrder>& stages = world->GetData().stageOrder;
    currentStageIndex = index;
    // The list reports -1 when it has no target, and cards left from a longer world may lie past
    // the last stage; neither may index `stages`.
    if (index < 0 || index >= std::ssize(stages)) return;
    const StageData& stage = stages[index].stage;
    titleText->SetTextNoFormat(Format(titleNameFormat, CurrentWorldIndex() + 1, index + 1, stage.stageName));

    const WorldStageState state = StateOf(stages[index].order - 1);
    startButton->SetInteractable(state == WorldStageState::Completed || state == WorldStageState::InProgress);
    const bool heroes = newHeroes->UpdateHeads(state, CurrentWorldIndex(), index);
    newHeroes->GetNode().SetActive(heroes);

    switch (state) {
        case WorldStageState::InProgress:
            // With the default format, a highest battle of 7 in a stage of 20 reads "Top battle:
            // 7/20".
            stageProgressText->SetTextNoFormat(
                Format(stageProgressFormat, Campaign().CampaignLevel().HighestBattle(), stage.stageLength));
            break;
        case WorldStageState::Locked:
            stageProgressText->SetTextNoFormat(stageProgressLocked);
            break;
        case WorldStageState::Completed:
            stageProgressText->SetTextNoFormat(stageProgressCompleted);
            break;
        default:
            stageProgressText->SetTextNoFormat("");
    }
    stageProgressText->SetColor(state == WorldStageState::Locked ? lockedStageProgressColor : otherStageProgressColor);

    // UpdateHeads() must run first, because both panels occupy the same place and heroes take
    // precedence. A reward is offered only for the stage in progress, and not in the last world.
    const bool reward = state == WorldStageState::InProgress && !heroes && !Campaign().IsLastWorld();
    rewards->GetNode().SetActive(reward);
    if (reward) rewards->UpdateReward(stage);

    for (int i = 0; i < std::ssize(visuals); ++i) {
        visuals[i]->SetParticles(i == index);
        // Cards are kept when a world has fewer stages than an earlier one: with 10 cards and 8
        // stages, cards 8 and 9 are hidden here.
        if (i >= std::ssize(stages)) visuals[i]->GetNode().SetActive(false);
    }
}
