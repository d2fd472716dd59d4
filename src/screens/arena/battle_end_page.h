// After an arena battle: the place on the leaderboard and the rating, before and after, with what the battle won or
// lost. The page opens before the rating changes; the ranks follow once it has.
#pragma once

#include "engine/math/color.h"
#include "ui/pages/ui_page.h"

class KitButton;
class Text;

class UIPage_EventBattleEnd : public UIPage {
public:
    using UIPage::RequestPage;
    void RequestPage(bool victory);
    void UpdateVisuals(bool victory);
    void UpdateRanks();

    Ref<KitButton> closeButton;
    Ref<Text> baseRankValue;
    Ref<Text> baseScoreValue;
    Ref<Text> addedScoreValue;
    Color increasedValueColor{0, 1, 0};
    Color decreasedValueColor{1, 0, 0};
    Ref<Node> increasedRankArrow;
    Ref<Node> decreasedRankArrow;
    Ref<Node> sameRankArrow;
    float timer = 1.2f; // seconds
    int lastRank = 0;
    bool isVictory = false;

private:
    void OnInitialize() override;
    Sequence ShowNewScore();

    SequenceHandle scoreSequence;
};

UIPage_EventBattleEnd& BuildEventBattleEndPage(Node& node);
