/*
 * Loads hero figures on demand and fits them into the interface. The base widget starts an
 * asynchronous load when enabled, and the arriving figure passes through ShowCharacter, which
 * sorts, places, tints and activates it; a sequence sets its animator a frame later. Subclasses
 * replace single steps of that path, either giving the figure a sorting order or having a camera
 * draw it into a texture. The hero slot runs a load of its own in two stages, hidden first and
 * revealed on request. The preview and the stock tint flat images, and the stock also loads a
 * head.
 */
#include "screens/widgets/ui_character.h"

#include "battle/presentation/character.h"
#include "engine/animation/animator.h"
#include "engine/assets/load.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/extensions/utility_extensions.h"
#include "framework/text/set_text_core.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/unit_asset.h"
#include "game/settings/art_settings.h"
#include "screens/widgets/ui_character_head.h"
#include "ui/kit/theme.h"

Color LockTint(const ArtSettings& art, LockType locked) {
    switch (locked) {
        case LockType::DropLocked:
            return art.lockedUnit;
        case LockType::WorldLocked:
            return art.worldLockedUnit;
        // None and Invalid both end here, so a widget whose lock was never set gets the neutral
        // tint.
        default:
            return Color::White();
    }
}

namespace {

// Layers are set node by node, so the walk visits the figure and all its descendants, with a stack
// of its own in place of recursion. Nodes attached afterwards are not reached.
void PutOnLayer(Node& figure, int layer) {
    std::vector<Node*> open{&figure};
    while (!open.empty()) {
        Node* node = open.back();
        open.pop_back();
        node->SetLayer(layer);
        open.insert(open.end(), node->Children().begin(), node->Children().end());
    }
}

} // namespace

void UI_CharacterBase::HandleOnEnable() {
    // Enabling again neither starts a second load while one is running nor replaces a figure that
    // is already held.
    if (!characterAsset || figure.IsLoading() || figure.Get()) return;
    figure.Start(InstantiateAsyncCharacter(*characterAsset, characterStarLevel, GetNode(), characterSkinIndex), *this,
                 [this](Character* loaded) { ShowCharacter(loaded); });
}

void UI_CharacterBase::ShowCharacter(Character* loaded) {
    if (!loaded) return;
    // Has to come before the calls below, since HandleSorting and the base SetLocked reach the
    // figure through this member. Activation comes last, once order, place, pose and tint are set.
    character = loaded;
    HandleSorting();
    loaded->GetNode().SetLocalPosition(characterPositionOffset);
    loaded->Sit(sit);
    SetLocked(isLocked);
    loaded->GetNode().SetActive(true);
    StartSequence(StartAnimating());
}

Sequence UI_CharacterBase::StartAnimating() {
    co_await NextFrame();
    // The widget may have been disabled during the frame's wait, which clears character.
    if (!character) co_return;
    character->animator->SetEnabled(animate);
    HandleOnCharacterLoaded();
}

void UI_CharacterBase::OnDisabled() {
    // Both go together: HandleOnEnable looks at figure to decide whether to load, the other
    // methods look at character to decide whether there is something to change.
    figure.Drop();
    character = {};
}

void UI_CharacterBase::SetLocked(LockType locked) {
    isLocked = locked;
    if (character) character->SetSpriteColor(TintOf(locked));
}

Color UI_CharacterBase::TintOf(LockType locked) const {
    return LockTint(ArtSettings(), locked);
}

void UI_Character::HandleSorting() {
    auto& group = character->GetNode().GetOrAdd<SortingGroup>();
    group.sortingOrder = uiSortingOrder;
    if (uiSortingLayer != 0) group.sortingLayer = uiSortingLayer;
    const int layer = GetNode().Layer();
    // Only the root's layer is compared; if it matches, the nodes below are taken to match too and
    // the walk is saved.
    if (character->GetNode().Layer() != layer) PutOnLayer(character->GetNode(), layer);
}

// Drawn into a texture

void UI_CharacterRenderTexture::OnInitialize() {
    renderTexture = Texture::RenderTarget(renderTextureSize);
    renderCamera->targetTexture = renderTexture;
    // The camera sees this one layer, so the figure enters the picture only once HandleSorting has
    // moved it there.
    renderCamera->cullingMask = Layers::Mask(renderTextureLayer);
    renderCamera->orthographicSize = GetOrthoSize(ScreenInfo::AspectRatio());
    renderTarget->SetTexture(renderTexture);
}

float UI_CharacterRenderTexture::GetOrthoSize(ScreenInfo::AspectRatioType aspect) const {
    using enum ScreenInfo::AspectRatioType;
    // A shape not listed gets the 9 by 19 size. With the defaults that is 82 against 115 for 4 by
    // 5, so the camera takes in less and the figure fills more of the picture.
    switch (aspect) {
        case Port_2x3:
        case Port_3x4:
        case Port_4x5:
            return orthographicSize4By5;
        case Port_9x16:
            return orthographicSize9By16;
        default:
            return orthographicSize9By19;
    }
}

void UI_CharacterRenderTexture::HandleOnEnable() {
    // Once a picture is kept, enabling the widget again loads no figure; the image goes on showing
    // the texture.
    if (!didRenderCharacter) UI_CharacterBase::HandleOnEnable();
}

void UI_CharacterRenderTexture::HandleSorting() {
    PutOnLayer(character->GetNode(), renderTextureLayer);
}

void UI_CharacterRenderTexture::HandleOnCharacterLoaded() {
    if (disableCameraAfterFirstRender) StartSequence(KeepFirstPicture());
}

Sequence UI_CharacterRenderTexture::KeepFirstPicture() {
    // The camera needs a frame to draw the figure before it is switched off, or the kept texture
    // would lack it.
    co_await NextFrame();
    renderCamera->GetNode().SetActive(false);
    didRenderCharacter = true;
    if (character) character->GetNode().SetActive(false);
}

void UI_CharacterRenderTexture::SetLocked(LockType locked) {
    isLocked = locked;
    // Needs no figure, so a kept picture can still change its tint after the camera is off.
    if (renderTarget) renderTarget->SetColor(TintOf(locked));
}

// The flat preview

void UI_CharacterPreview::SetLocked(LockType locked) {
    const Color tint = LockTint(ArtSettings(), locked);
    for (const Ref<Image>& element : elements) {
        if (element) element->SetColor(tint);
    }
}

void UI_CharacterPreview::FetchAllElements() {
    elements.clear();
    for (Image* image : GetNode().GetAllInChildren<Image>(Search::IncludeInactive)) {
        const bool blocked =
            std::ranges::any_of(blockedElements, [image](const Ref<Image>& kept) { return kept.Get() == image; });
        if (!blocked) elements.emplace_back(*image);
    }
}

// The merge stock

void UI_CharacterStock::SetStock(int numberOfCharacters, const UnitAsset& asset, bool canMerge, int starLevel) {
    numberMultiplier->SetText(numberOfCharacters);
    UtilityExtensions::DestroyChildren(*stockHeadSocket, true);
    head.Start(asset.InstantiateAsyncCharacterHead(*stockHeadSocket, false), *this, [](UI_CharacterHead*) {});
    const auto& colours = ArtSettings().stocks;
    // star counts from 1 and the vector from 0: at starLevel 2, stars[0] and stars[1] are active
    // and the rest hidden.
    for (int star = 1; star <= std::ssize(stars); ++star) {
        Image& image = *stars[star - 1];
        image.GetNode().SetActive(starLevel >= star);
        image.SetColor(canMerge ? colours.mergableColor : colours.baseColor);
    }
}

// The hero slot

void UI_NewCharacterHeroSlot::SetupCharacter(CardID id) {
    UtilityExtensions::DestroyChildren(heroSpot);
    character.Drop();
    characterRarity = Card::GetRarity(id);
    if (nameObject) nameObject->SetActive(false);
    if (nameBack) nameBack->SetSprite(Theme::Toned("pill", Theme::ToneOf(characterRarity)));
    if (const UnitAsset* unit = nameText ? CardDatabase().GetUnit(id) : nullptr) nameText->SetText(unit->Name());
    // The spot and the arriving figure are both switched off; RevealWhenLoaded has to switch on
    // both.
    heroSpot->SetActive(false);
    const UnitAsset* unit = CardDatabase().GetUnit(id);
    if (!unit) return;
    character.Start(unit->InstantiateAsyncCharacter(1, *heroSpot, false), *this, [](Character* loaded) {
        if (loaded) loaded->GetNode().SetActive(false);
    });
}

void UI_NewCharacterHeroSlot::ShowCharacter() {
    using enum Card::Rarity;
    glowCommon->SetActive(characterRarity == Common);
    glowRare->SetActive(characterRarity == Rare);
    glowEpic->SetActive(characterRarity == Epic);
    glowLegendary->SetActive(characterRarity == Legendary);
    if (nameObject) nameObject->SetActive(true);
    StartSequence(RevealWhenLoaded());
}

Sequence UI_NewCharacterHeroSlot::RevealWhenLoaded() {
    // Lets ShowCharacter be called before the load has ended. The glow and the name are up
    // already; if no figure came, the spot stays empty.
    co_await While([this] { return character.IsLoading(); });
    heroSpot->SetActive(true);
    Character* const shown = character.Get();
    if (!shown) co_return;
    shown->GetNode().SetActive(true);
    shown->HideShadow();
    shown->SetRarityAuraNoPawn(true, characterRarity);
}

void UI_NewCharacterHeroSlot::CleanUp() {
    for (const Ref<Node>& glow : {glowCommon, glowRare, glowEpic, glowLegendary}) glow->SetActive(false);
    if (nameObject) nameObject->SetActive(false);
    character.Drop();
}
