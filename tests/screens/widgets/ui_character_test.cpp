/*
 * Exercises the widgets that show heroes in the UI: a figure, a portrait drawn to a texture, a
 * stock of heads, a tinted preview and single heads. Figures and stock heads arrive some time
 * after they are asked for, so those tests run the game for 0.3 seconds before they look at the
 * result. Hiding a widget or changing its stock before that wait checks that a late arrival leaves
 * nothing extra behind.
 */
#include "screens/widgets/ui_character.h"

#include <gmock/gmock.h>

#include "battle/presentation/character.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/text/set_text_core.h"
#include "game/cards/card_asset_database.h"
#include "game/game_test.h"
#include "game/settings/art_settings.h"
#include "screens/widgets/skin_settings.h"
#include "screens/widgets/ui_character_head.h"

namespace {

class CharacterWidgets : public GameTest {
protected:
    // The node is switched off before the widget is added, so nothing is shown or loaded until a
    // test asks for it.
    UI_Character& Widget() {
        Node& node = AddRect(Root().GetNode(), "Figure");
        node.SetActive(false);
        auto& widget = node.Add<UI_Character>();
        widget.Initialize(Root());
        return widget;
    }

    // Inactive figures count too, so a second figure that is merely hidden still fails the test.
    int Figures(const UI_Character& widget) {
        return static_cast<int>(widget.GetNode().GetAllInChildren<Character>(Search::IncludeInactive).size());
    }
};

TEST_F(CharacterWidgets, AFigureLoadsOncePerShowingAndOnlyWithAHero) {
    UI_Character& widget = Widget();
    // No characterAsset is set yet: showing the widget starts no load and is not an error.
    widget.ShowAndLoad();
    EXPECT_FALSE(widget.IsLoading());
    EXPECT_EQ(TakeLoggedErrors().size(), 0u);

    widget.HideAndUnload();
    widget.characterAsset = game->CardDatabase().GetUnit(CardID::C_Knight);
    widget.characterStarLevel = 2;
    widget.ShowAndLoad();
    widget.GetNode().SetActive(true); // again, while it loads
    Run(0.3f);
    EXPECT_EQ(Figures(widget), 1);
    ASSERT_TRUE(widget.GetCharacter());

    // Hidden while loading: the late figure finds its place gone.
    widget.HideAndUnload();
    widget.ShowAndLoad();
    widget.HideAndUnload();
    Run(0.3f);
    EXPECT_EQ(Figures(widget), 0);
    EXPECT_FALSE(widget.GetCharacter() || widget.IsLoading());
}

TEST_F(CharacterWidgets, APictureTakenOnceIsKeptAndTheCameraSeesOnlyItsLayer) {
    Node& node = AddRect(Root().GetNode(), "Portrait");
    node.SetActive(false);
    auto& widget = node.Add<UI_CharacterRenderTexture>();
    auto& camera = Root().GetNode().AddChild("PortraitCamera").Add<Camera>();
    widget.renderCamera = camera;
    widget.renderTarget = AddImage(Root().GetNode(), "Picture", Place::Fill(), Sprite());
    // With this flag the first picture is final: the camera's node and the figure are switched off
    // after it, and a later showing loads no figure.
    widget.disableCameraAfterFirstRender = true;
    widget.characterAsset = game->CardDatabase().GetUnit(CardID::C_Knight);
    widget.Initialize(Root());
    // Mask, target texture and sprite are in place after Initialize, before any figure has been
    // asked for.
    EXPECT_EQ(camera.cullingMask, Layers::Mask(Layers::portrait));
    EXPECT_TRUE(camera.targetTexture);
    EXPECT_TRUE(widget.renderTarget->GetSprite());

    widget.ShowAndLoad();
    Run(0.3f);
    EXPECT_TRUE(widget.DidRender());
    EXPECT_FALSE(camera.GetNode().IsActiveSelf());
    ASSERT_TRUE(widget.GetCharacter());
    // The camera's mask holds the portrait layer alone, so a figure left on another layer would be
    // missing from the picture.
    EXPECT_EQ(widget.GetCharacter()->GetNode().Layer(), Layers::portrait);
    EXPECT_FALSE(widget.GetCharacter()->GetNode().IsActiveSelf());

    widget.HideAndUnload();
    widget.ShowAndLoad();
    Run(0.3f);
    EXPECT_FALSE(widget.GetCharacter() || widget.IsLoading()) << "the kept picture is not taken again";

    widget.SetLocked(LockType::DropLocked);
    EXPECT_EQ(widget.renderTarget->GetColor(), game->ArtSettings().lockedUnit);

    using enum ScreenInfo::AspectRatioType;
    // Narrower screens get a smaller size, and None gets the same 82 as the narrowest one listed.
    const std::pair<ScreenInfo::AspectRatioType, float> sizes[] = {
        {Port_2x3, 115}, {Port_4x5, 115}, {Port_9x16, 100}, {Port_9x19_5, 82}, {None, 82}};
    for (const auto& [aspect, size] : sizes) EXPECT_EQ(widget.GetOrthoSize(aspect), size) << static_cast<int>(aspect);
}

TEST_F(CharacterWidgets, AStockShowsOneHeadItsCountAndItsStarsInTheMergeColour) {
    Node& node = AddRect(Root().GetNode(), "Stock");
    auto& stock = node.Add<UI_CharacterStock>();
    for (int star = 0; star < 3; ++star) stock.stars.emplace_back(AddImage(node, "Star", Place::Fill(), Sprite()));
    stock.stockHeadSocket = AddRect(node, "Head");
    auto& count = AddRect(node, "Count").Add<SetTextEvent>();
    std::string written;
    count.onTextChange.AddListener([&](const std::string& text) { written = text; });
    stock.numberMultiplier = count;
    stock.Initialize(Root());

    const UnitAsset& knight = *game->CardDatabase().GetUnit(CardID::C_Knight);
    stock.SetStock(1, knight, false, 3);
    // The second call replaces a head that is still loading. One child in the socket afterwards
    // shows that the first head was dropped, and the third star, lit for 3, is off again for 2.
    stock.SetStock(2, knight, true, 2); // before the first head has come
    Run(0.3f);
    EXPECT_EQ(written, "2");
    EXPECT_EQ(stock.stockHeadSocket->ChildCount(), 1);
    const Color merge = game->ArtSettings().stocks.mergableColor;
    for (int star = 0; star < 3; ++star) {
        EXPECT_EQ(stock.stars[star]->GetNode().IsActiveSelf(), star < 2) << star;
        // The hidden third star is tinted as well, so the colour does not depend on which stars
        // are lit.
        EXPECT_EQ(stock.stars[star]->GetColor(), merge);
    }
}

TEST_F(CharacterWidgets, ALockTintsThePreviewAndSkinsCostByRarity) {
    Node& node = AddRect(Root().GetNode(), "Preview");
    auto& preview = node.Add<UI_CharacterPreview>();
    Image& body = AddImage(node, "Body", Place::Fill(), Sprite());
    Image& frame = AddImage(node, "Frame", Place::Fill(), Sprite());
    // Blocked elements must be named before FetchAllElements, which leaves them out: only the body
    // is collected, and the frame stays white under each lock.
    preview.blockedElements = {frame};
    preview.FetchAllElements();
    ASSERT_EQ(preview.elements.size(), 1u);

    const ArtSettings& art = game->ArtSettings();
    // The untinted cases come after the locked ones, so they also prove that white is restored and
    // not just left over.
    const std::pair<LockType, Color> cases[] = {{LockType::DropLocked, art.lockedUnit},
                                                {LockType::WorldLocked, art.worldLockedUnit},
                                                {LockType::None, Color::White()},
                                                {LockType::Invalid, Color::White()}};
    for (const auto& [lock, tint] : cases) {
        preview.SetLocked(lock);
        EXPECT_EQ(body.GetColor(), tint) << EnumName(lock);
        EXPECT_EQ(frame.GetColor(), Color::White());
    }

    const SkinSettings& skins = *game->GameSettings().skin;
    EXPECT_EQ(skins.GetPrice(Card::Rarity::None), 0);
    EXPECT_GT(skins.GetPrice(Card::Rarity::Legendary), skins.GetPrice(Card::Rarity::Common));
}

TEST_F(CharacterWidgets, HeadsTintUpToAMissingPictureAndCountTheirTemplate) {
    Node& first = AddRect(Root().GetNode(), "Head");
    auto& head = first.Add<UI_CharacterHead>();
    SpriteRenderer& face = first.AddChild("Face").Add<SpriteRenderer>();
    SpriteRenderer& hair = first.AddChild("Hair").Add<SpriteRenderer>();
    // Called once both children exist, so that the face and the hair are among the pictures to
    // tint.
    head.FetchComponents();
    head.SetLocked(true);
    EXPECT_EQ(hair.color, UI_CharacterHead::lockedColor);
    // The latest call decides the colour: the head is still locked, yet notSelectedColor replaces
    // lockedColor.
    head.SetSelected(false);
    EXPECT_EQ(face.color, UI_CharacterHead::notSelectedColor);

    // The hair goes at once while the head still refers to it. The face comes before it and must
    // still get its colour.
    hair.GetNode().DestroyImmediate();
    head.SetLocked(false);
    EXPECT_EQ(face.color, UI_CharacterHead::unlockedColor);
    EXPECT_EQ(TakeLoggedErrors().size(), 0u); // a warning, not an error

    Node& second = AddRect(Root().GetNode(), "Head");
    // The count is shared by all heads that track the same key, and each destroyed head gives back
    // its one reference: 2, then 1, then 0.
    head.TrackReference("heads/pip");
    second.Add<UI_CharacterHead>().TrackReference("heads/pip");
    EXPECT_EQ(UI_CharacterHead::ReferenceCount("heads/pip"), 2);
    first.Destroy();
    Step();
    EXPECT_EQ(UI_CharacterHead::ReferenceCount("heads/pip"), 1);
    second.Destroy();
    Step();
    EXPECT_EQ(UI_CharacterHead::ReferenceCount("heads/pip"), 0);
}

} // namespace
