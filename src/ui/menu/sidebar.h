// The buttons beside the campaign's tabs. They are there only on the worlds and stages.
#pragma once

#include "framework/animation/animator_parameter.h"
#include "game/root/game_behaviour.h"
#include "ui/menu/menu_base.h"

class RectTransform;
class UI_BattlePassButton;
class UI_DiscordButton;
class UI_OfferWidget;

class UI_Sidebar : public GameBehaviour {
public:
    static constexpr float width = 150; // of the column of buttons, beside the card in the middle of the tab
    void HandleUpdate() override;

    // The battle pass's milestones give the menu back.
    void OnClosedBattlePassMilestones();
    bool IsShown() const { return shown; }

    Ref<UI_OfferWidget> offerWidget; // initialised first and updated while the bar is active
    Ref<UI_DiscordButton> discordButton;
    Ref<UI_BattlePassButton> battlePassButton; // initialised last
    Ref<RectTransform> column;                 // stands in the shown tab's side slot

    Ref<Animator> animator; // the bool "Show"
    AnimatorParameter showParameter = "Show";

private:
    void OnInitialize() override;
    void ApplyVisibility(MenuState state);
    void StandBesideTheCard();

    bool shown = false;
};

UI_Sidebar& BuildSidebar(Node& node);
