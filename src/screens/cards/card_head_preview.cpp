/*
 * Shows one hero's head over the background of its rarity. AddCardHeadPreview builds a hidden
 * background for each rarity and an empty socket; Setup then lights one background and starts
 * loading the head into the socket.
 */
#include "screens/cards/card_head_preview.h"

#include "game/cards/card_asset_database.h"
#include "game/cards/unit_asset.h"
#include "screens/widgets/ui_character_head.h"
#include "ui/kit/kit.h"

void CardHeadPreview::CleanUp() {
    for (Node* child : iconSocket->Children()) child->Destroy();
    head.Drop();
    backgrounds.ApplyActionToAll([](Ref<Node>& background) { background->SetActive(false); });
}

// Clearing first makes the preview reusable: going from a Common hero to an Epic one would
// otherwise leave both backgrounds active.
void CardHeadPreview::Setup(const UnitAsset& asset) {
    CleanUp();
    backgrounds.Select(asset.Rarity())->SetActive(true);
    head.Start(asset.InstantiateAsyncCharacterHead(*iconSocket, false), *this, [](UI_CharacterHead*) {});
}

// An unknown id returns before CleanUp, so a head shown earlier stays.
void CardHeadPreview::Setup(CardID id, const CardAssetDatabase& database) {
    if (const UnitAsset* asset = database.GetUnit(id)) Setup(*asset);
}

CardHeadPreview& AddCardHeadPreview(Node& parent, std::string name, const Place& place) {
    auto& preview = AddRect<CardHeadPreview>(parent, std::move(name), place);
    Node& node = preview.GetNode();
    // All insets scale with the height: at 160 the corner radius is 35.2, the background's inset
    // 6.4 and the head's 12.8.
    const float size = RectOf(node).Height();
    Kit::RoundedBox(node, "Outline", Place::Fill(), 0.22f * size, Theme::ink);
    for (const Card::Rarity rarity : Card::rarities) {
        Image& background = Kit::Plate(node, EnumName(rarity), Place::Fill(0.04f * size), Theme::ToneOf(rarity));
        background.takesPointer = false;
        background.GetNode().SetActive(false);
        preview.backgrounds.Select(rarity) = background.GetNode();
    }
    // The head is one unit across, around its origin.
    Node& socket = Kit::Stage(node, "Head", Place::Fill(0.08f * size), 1);
    RectOf(socket).SetPlace(Place::Center({}));
    preview.iconSocket = socket;
    return preview;
}
