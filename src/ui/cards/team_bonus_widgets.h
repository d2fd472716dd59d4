// The bonus that a legendary hero gives its side: its amount and the kind of unit that it favours, and, with the
// legendary's head, its description.
#pragma once

#include <string>

#include "battle/team/team_bonus.h"
#include "engine/ui/rect_transform.h"
#include "framework/assets/latest_load.h"
#include "game/root/game_behaviour.h"

class UI_CharacterHead;

class Image;
class Text;
class UnitCard;
struct UnitAsset;

class UI_TeamBonusText : public GameBehaviour {
public:
    // "{0}" in the bonus's text is the amount in percent.
    void SetBonusText(const TeamBonusSource& bonusSource, const UnitCard& unitCard);
    // The same, for a legendary's own asset, with the percent rounded down to a whole number.
    void SetBonusText(const UnitAsset& unit);

    // The float's own digits, without the noise of its binary form: 0.15 is 15, not 15.000001.
    static double Percent(float fraction);

    // Set by the template.
    Ref<Text> teamBonusAmount;
    Ref<Image> teamBonusIcon;
};

class UI_TeamBonus : public GameBehaviour {
public:
    // Nothing for a source without a card.
    void SetUIBonus(const TeamBonusSource& source);

    // Set by the template.
    Ref<UI_TeamBonusText> teamBonusText;
    Ref<Node> headSocket;
    Ref<Text> bonusName;

private:
    void OnInitialize() override;
    void SetLegendaryBonus(const TeamBonusSource& source);

    LatestLoad<UI_CharacterHead> head;
};

UI_TeamBonusText& BuildTeamBonusText(Node& parent, std::string name, const Place& place);
UI_TeamBonus& BuildTeamBonus(Node& parent, std::string name, const Place& place);
