// Celebrates the first completion of a world: its last boss is sucked into a vortex, a window tells of bigger gift
// boxes and the heroes that join, and from a set world on the world's chest is claimed. Each window waits for a tap.
// The campaign keeps the world until the chest is claimed, so the page comes back after a restart.
#pragma once

#include "framework/animation/animator_parameter.h"
#include "framework/assets/latest_load.h"
#include "ui/pages/ui_page.h"

class Character;
class Image;
class KitButton;
class Text;
struct CampaignWorldData;

class UIPage_WorldComplete : public UIPage {
public:
    // Does nothing while no world waits for its reward.
    void RequestPage() override;
    void OnClaimRewardButtonPressed();

    bool GivesWorldCompleteLootbox() const { return giveWorldCompleteLootbox; }
    bool HasHeroUnlocksToShow() const { return hasHeroeUnlocksToShow; }

    Ref<Node> bossCharacterSocket;
    Ref<Node> collectionItemHolder;
    Ref<KitButton> claimRewardButton;
    Ref<Text> worldTitleText;
    Ref<Image> background;
    Ref<Image> lootboxIcon;
    Ref<Node> tapHint;

    AnimatorParameter vacuum = "Vacuum";
    AnimatorParameter showWindow = "ShowWindow";
    AnimatorParameter skipHeroes = "SkipHeroes";
    AnimatorParameter nextWindow = "NextWindow";
    AnimatorParameter close = "Close";
    AnimatorParameter deathIdle = "DeathIdle";
    AnimatorParameter vortexSuck = "VortexSuck";
    float vortexSuckDuration = 1.5f;          // seconds
    float showHeroesWindowDuration = 0.6f;    // seconds
    float showLootboxDuration = 0.6f;         // seconds, for both windows
    float showSequenceDelay = 0.25f;          // seconds
    float hideFromBiggerGiftBoxesInfo = 0.3f; // seconds

private:
    void OnInitialize() override;

    void HandleBoss(const CampaignWorldData& world);
    void HandleNewCards();
    void CrossFadeBoss(const AnimatorParameter& state) const;
    bool WasPressed() const;

    Sequence _SequenceRoutine();
    Sequence _PlayBossVortex();
    Sequence _InformAboutBiggerGiftBoxes();
    Sequence _PresentWorldLootbox();
    Sequence _EarlyClose();
    Sequence _MoveToNextScreen(AnimatorParameter trigger, float duration);
    Sequence WaitForPress();

    LatestLoad<Character> bossCharacter;
    bool giveWorldCompleteLootbox = true;
    bool hasHeroeUnlocksToShow = false;
    SequenceHandle sequence;
};

UIPage_WorldComplete& BuildWorldCompletePage(Node& node);
class CardHeadPreview;

// The head of a hero that joins, with its name, under the holder.
CardHeadPreview& AddWorldCompleteHeroSeat(Node& holder, const std::string& name);
