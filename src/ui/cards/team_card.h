// One team card: its slots by rarity, its lock and the bonus of the legendary in its deck. It is an entry of the team
// screen's snapping list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/team/team_setup_state.h"
#include "engine/math/color.h"
#include "engine/scene/node.h"
#include "framework/animation/animator_parameter.h"
#include "ui/widgets/snapping_scroll_rect.h"

class Animator;
class CanvasGroup;
class RectTransform;
class SetupUpgradeOption;
class Text;
class UI_TeamBonus;
class UI_TeamBonusText;

class UI_TeamCard : public ISnappingScrollRectEntry {
public:
    // Shows an owned team card; `entry` is the saved one, whose slots the buttons change.
    void SetTeamCard(TeamCardEntry& entry);
    // A team card that is not owned: every slot locked and empty.
    void SetEmptyTeamCard();
    void SetUpSlotContents();
    void SetUpLockedSlotContents();
    void SetupSlotVisuals();
    void PlayUnlockVisuals();
    void OnSetupsShown();
    void OnLegendaryBonusChanged(TeamCardId teamCard, const TeamBonusSource& bonus);
    // Grows and brightens as it nears the middle of the list.
    void UpdateScrollState();

    bool HasLegendaryBonus() const { return teamBonus.has_value(); }
    const std::optional<TeamBonusSource>& TeamBonus() const { return teamBonus; }
    bool IsLocked() const { return isLocked; }
    TeamCardEntry* Team() const { return team; }
    const std::vector<Ref<SetupUpgradeOption>>& Options(Card::Rarity rarity) const;

    // Set by the template.
    Ref<Node> upgradeOptionGrid;
    Ref<UI_SnappingScrollRect> scrollRect;
    Ref<Node> activeTeamBonus;
    Ref<Node> inactiveTeamBonus;
    Ref<UI_TeamBonus> teamBonusWidget; // the legendary's head and description
    Ref<UI_TeamBonusText> teamBonusText;
    Ref<Node> teamTutorialSocket;
    TeamCardId cardRarity = TeamCardId::CommonTeam;
    Color backgroundColor;
    Color buttonColor;
    Color buttonColorSub;
    Ref<RectTransform> rectTransform;
    Ref<CanvasGroup> canvasGroup;
    Ref<Node> locked;
    Ref<Animator> lockedAnimator;
    AnimatorParameter unlockAnimation = "Unlock";
    Ref<Node> unlockParticles;
    Template slotTemplate; // one slot button

private:
    void OnInitialize() override;
    std::vector<Ref<SetupUpgradeOption>>& OptionsOf(Card::Rarity rarity);
    void ShowBonus(bool shown) const;
    std::size_t CountOptions();

    TeamCardEntry* team = nullptr; // points into the saved team setup, whose entries never move
    std::vector<Ref<SetupUpgradeOption>> commonUpgradeOptions;
    std::vector<Ref<SetupUpgradeOption>> rareUpgradeOptions;
    std::vector<Ref<SetupUpgradeOption>> epicUpgradeOptions;
    std::vector<Ref<SetupUpgradeOption>> legendaryUpgradeOptions;
    std::optional<TeamBonusSource> teamBonus;
    std::vector<TeamSetupSlot> emptySlots; // what the buttons of a locked team card show
    bool isLocked = false;
};
