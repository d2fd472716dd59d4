// A hero's card: level, name, damage, health, trait, type icons and figure, with its merge marks. It serves the team
// setup's pick list, and as a slot reel that spins before it shows its hero, the hero roll.
#pragma once

#include <functional>
#include <vector>

#include "battle/team/character_roll_result.h"
#include "framework/animation/animator_parameter.h"
#include "framework/assets/latest_load.h"
#include "game/audio/pooled_audio_source.h"
#include "game/cards/card_id.h"
#include "game/root/game_behaviour.h"
#include "ui/hud/ui_game_settings.h"

class Animator;
class Character;
class Image;
class SmartButton;
class Text;
class TraitDisplay;
class UIPage_CharacterSelection;
class UnitCard;

class UI_StatsCard : public GameBehaviour {
public:
    using Callback = std::function<void()>;
    enum class UsageType { Setup, CharacterSlots, Invalid };

    // A card outside the collection, or one that is not a hero's, leaves the card empty and logs why.
    void FillBasicInfo(CardID id, int starLevel, Callback onCharacterLoaded = {});
    void InitializeSetupCard(CardID id, int order);
    // Spins, then shows the option; the cards of one roll stop one after another.
    void InitializeSlotButton(UIPage_CharacterSelection& page, const CardUpgradeInfo& info, int buttonIndex);
    void StopSlotSequence();
    void UpdateCharacter(int starLevel) { ShowCharacter(starLevel); }
    void ShowCharacter(int starLevel, Callback onCharacterLoaded = {});
    void SetTeamBonusVisuals(const UnitCard& card);
    void ModifyCharacterLayer(int order);
    void OnTutorialChanged();

    CardID GetCardID() const { return cardID; }
    const CardUpgradeInfo& CardInfo() const { return cardInfo; }
    Character* SpawnedCharacter() const { return spawnedCharacter.Get(); }
    bool IsRolling() const { return slotSequence.IsRunning(); }

    Event<CardID> onCardSelected;

    // Set by the template.
    Ref<TraitDisplay> traitDisplay;
    Ref<SmartButton> button;
    Ref<Image> frame; // toned by the hero's rarity
    Ref<Text> level;
    Ref<Text> nameText;
    Ref<Text> damage;
    Ref<Text> health;
    Ref<Node> mergeOverlay;
    Ref<Node> newBadge;
    std::vector<Ref<Image>> icons;
    std::vector<Ref<Node>> iconBacks; // shown with their icons
    Ref<Animator> animator;
    AnimatorParameter loop = "Looping";
    Ref<Node> characterSpot;
    Ref<Node> mergeParticles;
    Ref<Node> tutorialSocket;
    Ref<Node> boostVisualsBorder;
    Ref<Node> boostVisualsObject;
    Ref<Image> boostVisualsIcon;

private:
    void OnInitialize() override;
    void OnDisabled() override;
    void OnClick();
    void OnCharacterLoaded(Character* figure, const Callback& onCharacterLoaded);
    Sequence SlotSequence(float rollTime);
    void StopRollingAudio();
    void ShowTypeIcon(std::size_t index, bool shown) const;

    CardUpgradeInfo cardInfo;
    Ref<UIPage_CharacterSelection> owner;
    LatestLoad<Character> spawnedCharacter;
    UsageType use = UsageType::Invalid;
    CardID cardID = CardID::INVALID;
    bool blockedByTutorial = false;
    SlotSettings settings;
    bool isPlayingRollingAudio = false;
    SampleHandle rollingAudioSource;
    SequenceHandle slotSequence;
    int layerOrder = 0; // none
};
