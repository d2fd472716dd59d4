// Heroes outside the battle, as figures drawn in the interface's own order. A widget loads its figure when its node is
// enabled and drops it when disabled, so a change of hero, stars or skin shows after it has been hidden and shown.
#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/records/named_enum.h"
#include "game/cards/card_id.h"
#include "game/root/game_behaviour.h"

class Character;
class Image;
class Text;
struct ArtSettings;
struct Color;
struct UnitAsset;

// How a hero the player does not own is tinted.
NAMED_ENUM(LockType, Invalid = 0, None = 1, DropLocked = 2, WorldLocked = 3);

Color LockTint(const ArtSettings& art, LockType locked);

class UI_CharacterBase : public GameBehaviour {
public:
    void ShowAndLoad() { GetNode().SetActive(true); }
    void HideAndUnload() { GetNode().SetActive(false); }

    // Tints the figure, now and when it arrives.
    virtual void SetLocked(LockType locked);

    Character* GetCharacter() const { return character.Get(); }
    bool IsLoading() const { return characterLoading; }

    const UnitAsset* characterAsset = nullptr; // none loads nothing
    int characterStarLevel = 1;
    int characterSkinIndex = 0;
    Vector3 characterPositionOffset;
    bool sit = true;
    bool animate = true;

protected:
    void OnEnabled() override { HandleOnEnable(); }
    void OnDisabled() override;

    virtual void HandleOnEnable();
    // Puts the figure in the right drawing order.
    virtual void HandleSorting() = 0;
    virtual void HandleOnCharacterLoaded() {}

    Color TintOf(LockType locked) const;

    LockType isLocked = LockType::Invalid;
    Ref<Character> character;
    bool characterLoading = false;

private:
    Sequence LoadCharacter();

    // What a load puts its figure under: a load that finishes after the widget was hidden finds it gone.
    Ref<Node> seat;
};

class UI_Character : public UI_CharacterBase {
public:
    int uiSortingLayer = 0; // keeps the figure's own
    int uiSortingOrder = 500;

protected:
    void HandleSorting() override;
};

// A hero's flat picture, darkened while the player does not own the hero.
class UI_CharacterPreview : public GameBehaviour {
public:
    void SetLocked(LockType locked);
    // For a template: every picture below the preview, but those that are never tinted.
    void FetchAllElements();

    std::vector<Ref<Image>> elements;
    std::vector<Ref<Image>> blockedElements;
};

// The slot of one hero on the page that shows the heroes a stage has unlocked.
class UI_NewCharacterHeroSlot : public GameBehaviour {
public:
    // Loads the hero hidden, at one star and in the player's skin.
    void SetupCharacter(CardID id);
    // With the glow of its rarity, once the figure has arrived.
    void ShowCharacter();
    void CleanUp();

    Character* GetCharacter() const { return character.Get(); }

    // Set by the template.
    Ref<Node> glowCommon;
    Ref<Node> glowRare;
    Ref<Node> glowEpic;
    Ref<Node> glowLegendary;
    Ref<Node> heroSpot;
    Ref<Text> nameText;   // may be none; shown with the hero
    Ref<Node> nameObject; // holds the name
    Ref<Image> nameBack;  // toned by the hero's rarity

private:
    Sequence LoadCharacter(CardID id, int load);
    Sequence RevealWhenLoaded();

    SequenceHandle loading; // a load that was cut off counts as over
    Ref<Character> character;
    Card::Rarity characterRarity = Card::Rarity::None;
    int loads = 0; // a figure that arrives for an earlier hero is dropped
};
