// When an arena event has ended: the player's final place and the reward it earned. Claiming it pays the reward and
// begins the next event.
#pragma once

#include <optional>

#include "economy/rewards/reward_definition.h"
#include "ui/pages/ui_page.h"

class KitButton;
class UI_LeaderboardEntry;
class UI_OfferEntry;

class UIPage_EndOfEvent : public UIPage {
public:
    // Without a reward to claim, the event is completed at once and nothing shows.
    void RequestPage() override;
    void ShowModal() override;
    bool FetchReward();
    void UpdateVisuals();
    // Acts once per opening.
    void Claim();

    Ref<UI_OfferEntry> entry;
    Ref<KitButton> claimButton;
    Ref<UI_LeaderboardEntry> playerEntry;
    std::optional<RewardDefinition> reward;

private:
    void OnInitialize() override;
    void OpenPage() override;

    bool claimed = false;
};

UIPage_EndOfEvent& BuildEndOfEventPage(Node& node);
