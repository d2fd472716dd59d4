// The choice of a rival to challenge: the player's rank and a few rivals near it, each with the rating a victory
// would bring. One visit starts one challenge at most.
#pragma once

#include <vector>

#include "modes/arena/contestant.h"
#include "ui/pages/ui_page.h"

class KitButton;
class Text;
class UI_LeaderboardEntry;
class UIPage_EventPickOpponent;

class UI_EventPlayerBannerSmall : public GameBehaviour {
public:
    void UpdateInfo(const EventMode::SimpleContestant& data, int rank);
    void HideLeagueReward();

    Ref<UI_LeaderboardEntry> entry;
};

class UI_EventRivalBanner : public GameBehaviour {
public:
    using GameBehaviour::Initialize;
    void Initialize(UIPage_EventPickOpponent& page);
    void UpdateInfo(int bannerId, const Opponent& opponent);
    void Challenge();

    Ref<UIPage_EventPickOpponent> controller;
    int id = -1;
    Ref<Text> txtReward;
    Ref<UI_LeaderboardEntry> leaderboardEntry;
    Ref<KitButton> challenge;
    int Rating = 0;
};

class UIPage_EventPickOpponent : public UIPage {
public:
    void RequestPage() override;
    void UpdatePlayerInfo();
    void GenerateOpponents();
    void ClearOpponents();
    std::vector<Opponent> GetRandomOpponents() const;
    // Throws std::out_of_range for an index that was not offered.
    void ChallengeOpponent(int id);
    // None while no rival is shown.
    UI_EventRivalBanner* GetLowestRatingRival() const;

    Ref<Node> playerRatingSocket;
    Ref<UI_EventPlayerBannerSmall> playerRating;
    Template separatorTemplate;
    Template smallBannerTemplate;
    Template rivalBannerTemplate;
    Ref<Node> opponentSocket;
    Ref<KitButton> closeButton;
    std::vector<Ref<UI_EventRivalBanner>> opponents;
    std::vector<Ref<Node>> lines;
    std::vector<Opponent> generatedOpponents;
    bool selectingOponent = false;

private:
    void OnInitialize() override;
};

UIPage_EventPickOpponent& BuildEventPickOpponentPage(Node& node);
