// Heroes outside the battle, as figures drawn in the interface's own order. A widget loads its figure when its node is
// enabled and drops it when disabled, so a change of hero, stars or skin shows after it has been hidden and shown.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/records/named_enum.h"
#include "engine/render/layers.h"
#include "framework/assets/latest_load.h"
#include "framework/ui/screen_info.h"
#include "game/cards/card_id.h"
#include "game/root/game_behaviour.h"

class Camera;
class Character;
class Image;
class SetTextCore;
class Texture;
class UI_CharacterHead;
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
    bool IsLoading() const { return figure.IsLoading(); }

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

private:
    void ShowCharacter(Character* loaded);
    Sequence StartAnimating();

    LatestLoad<Character> figure;
};

class UI_Character : public UI_CharacterBase {
public:
    int uiSortingLayer = 0; // keeps the figure's own
    int uiSortingOrder = 500;

protected:
    void HandleSorting() override;
};

// A hero drawn by a camera of its own into a texture that an image shows, so that it can stand in a scrolled list.
class UI_CharacterRenderTexture : public UI_CharacterBase {
public:
    // Tints the image that shows the picture.
    void SetLocked(LockType locked) override;
    // How much of the figure the camera sees on a screen of that shape.
    float GetOrthoSize(ScreenInfo::AspectRatioType aspect) const;

    bool DidRender() const { return didRenderCharacter; }

    float orthographicSize4By5 = 115;
    float orthographicSize9By16 = 100;
    float orthographicSize9By19 = 82;
    int renderTextureLayer = Layers::portrait;
    Ref<Camera> renderCamera;
    Ref<Image> renderTarget;
    Vector2Int renderTextureSize{256, 512};
    // Draws once and keeps that picture for the widget's life.
    bool disableCameraAfterFirstRender = false;

protected:
    void OnInitialize() override;
    void HandleOnEnable() override;
    void HandleSorting() override;
    void HandleOnCharacterLoaded() override;

private:
    Sequence KeepFirstPicture();

    std::shared_ptr<Texture> renderTexture;
    bool didRenderCharacter = false;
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

// How many of a hero wait to be merged: its head, the count and its stars, coloured when they can merge.
class UI_CharacterStock : public GameBehaviour {
public:
    void SetStock(int numberOfCharacters, const UnitAsset& asset, bool canMerge, int starLevel);

    std::vector<Ref<Image>> stars;
    Ref<Node> stockHeadSocket;
    Ref<SetTextCore> numberMultiplier;

private:
    LatestLoad<UI_CharacterHead> head;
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
    Sequence RevealWhenLoaded();

    LatestLoad<Character> character;
    Card::Rarity characterRarity = Card::Rarity::None;
};
