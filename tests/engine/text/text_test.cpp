/*
 * Lays out, draws and taps rich text, then edits an input field, checking the glyphs, vertices and
 * strings that come out. The first fixture sets up a canvas on a 1080 by 1920 screen, flattens a
 * drawn frame into vertices and turns points in a node's space into pointer events. The second
 * adds an input field and a way to queue keys and typed text. Events wait in the scripted platform
 * until a Step runs the frames that consume them, so both input helpers end by stepping.
 */
#include "engine/text/text.h"

#include "engine/format/utf8.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/text/input_field.h"
#include "engine/text/shaped_text.h"
#include "engine/text/typesetter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/size_fitter.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class TextTest : public EngineTest {
protected:
    TextTest() { platform.Screen().size = {1080, 1920}; }

    // The vertices of the canvas, in the order in which they reach the screen.
    std::vector<BatchVertex> Draw() {
        DrawList list;
        list.Begin(Canvas::ScreenCamera().WorldToClip(), {1080, 1920});
        canvas.Draw(list);

        // Walking the indices repeats a vertex shared by two triangles, so a quad contributes six
        // entries.
        std::vector<BatchVertex> drawn;
        for (const Batch& batch : list.Batches().All()) {
            for (const auto index : batch.indices) drawn.push_back(list.Batches().Vertices()[index]);
        }
        return drawn;
    }

    void Tap(const Node& node, Vector2 localPoint) {
        const Vector3 at = Canvas::ScreenCamera().WorldToScreenPoint(node.TransformPoint({localPoint, 0}));
        platform.Input().Push(RawPointerEvent{RawPointerEvent::Action::Down, at.x, at.y});
        platform.Input().Push(RawPointerEvent{RawPointerEvent::Action::Up, at.x, at.y});
        Step(3);
    }

    static int WorkCount() { return App().Local<Typesetter>().workCount; }

    Node& root = Node::Create("Canvas");
    // Initialised from root, so it has to stay declared after it.
    Canvas& canvas = root.Add<Canvas>();
    TextStyle style{.size = 50, .outlineWidth = 0.1f, .shadowDrop = 0.07f};
};

TEST_F(TextTest, WorksOnlyWhenItsWordsOrItsRectangleChange) {
    Node& column = AddRect(root, "Column", Place::Center({400, 0}));
    column.Add<VerticalLayout>().sizing = {ChildSize::Expand, ChildSize::Preferred};
    column.Add<SizeFitter>(Fit::None, Fit::Preferred);
    Text& text = AddText(column, "Text", {}, "Merge", style, {.wrap = true});
    Step();
    Draw();
    const float oneLine = RectOf(column).Height();
    EXPECT_FLOAT_EQ(oneLine, style.size * style.lineHeight);

    // Read after a step and a draw, so the work of both is already in the count.
    const int settled = WorkCount();
    // The same words, a new colour, a scale and a forced layout pass leave words and rectangle as
    // they were, so the count must stand still.
    text.SetText("Merge");
    text.SetColor(Color::Magenta().WithAlpha(0.5f));
    column.SetLocalScale(1.5f);
    Layout::MarkDirty(column);
    Step(3);
    Draw();
    EXPECT_EQ(WorkCount(), settled);

    // These words need two lines at 400 units. The text reports its new height before any layout
    // runs, while the column follows in the next step.
    text.SetText("Merge two heroes of a kind");
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 2 * oneLine) << "measured at once";
    Step();
    EXPECT_FLOAT_EQ(RectOf(column).Height(), 2 * oneLine);
    RectOf(column).SetWidth(1000);
    Step();
    EXPECT_EQ(text.Glyphs().lineCount, 1);
    EXPECT_GT(WorkCount(), settled);
}

TEST_F(TextTest, DrawsEveryOutlineBeforeAnyLetterEvenAcrossAtlasPages) {
    std::u32string many;
    // U+00C0 up to but excluding U+017F gives 191 characters. They must spill onto a second atlas
    // page, which the assertion on the first and last texture confirms.
    for (char32_t letter = U'À'; letter < U'ſ'; ++letter) many += letter;
    Text& text = AddText(root, "Text", Place::Fill(), Utf8::Encode(many), style, {.wrap = true});
    Step();
    const std::vector<BatchVertex> drawn = Draw();

    const auto textureOf = [](const PlacedGlyph& placed) {
        return App().Local<Typesetter>().atlas.Picture(*placed.glyph.font, placed.glyph.index).texture;
    };
    ASSERT_NE(textureOf(text.Glyphs().glyphs.front()), textureOf(text.Glyphs().glyphs.back()));
    // Three quads of six indices for each character: 191 * 18 = 3438 vertices.
    EXPECT_EQ(drawn.size(), many.size() * 3 * 6);
    // Ascending edges over the whole frame mean that no letter precedes an outline, even where the
    // texture changes. The strict comparison that follows rules out a frame in which all edges are
    // equal.
    EXPECT_TRUE(std::ranges::is_sorted(drawn, {}, &BatchVertex::edge));
    EXPECT_LT(drawn.front().edge, drawn.back().edge);
}

TEST_F(TextTest, TagsAndSpritesKeepTheirColoursAndFadeWithTheText) {
    App().Local<Typesetter>().inlineSprites = {Sprite::FromTexture(Texture::Picture(Bitmap({4, 4})))};
    Text& text = AddText(root, "Text", {}, "a<color=#00ff00>b</color><sprite=0><sprite=7>", {});
    // An alpha of 0.2 is 51 of 255, and the vertex colours come out multiplied by it. The tag
    // replaces the red but keeps the alpha, and the sprite takes the alpha without the red. Index
    // 7 lies past the one registered sprite and must add no colour.
    text.SetColor({1, 0, 0, 0.2f});
    Step();

    std::vector<std::array<std::uint8_t, 4>> colors;
    for (const BatchVertex& vertex : Draw()) colors.push_back(vertex.color);
    // Merges neighbouring repeats without sorting, so the drawing order stays visible.
    colors.erase(std::unique(colors.begin(), colors.end()), colors.end());
    EXPECT_THAT(colors, ElementsAre(ElementsAre(51, 0, 0, 51), ElementsAre(0, 51, 0, 51), ElementsAre(51, 51, 51, 51)));
    EXPECT_EQ(text.PlainText(), "ab");
}

TEST_F(TextTest, OnlyALinkAnswersATap) {
    Text& text =
        AddText(root, "Text", Place::Center({900, 100}), "<link=terms>A</link> or <link=privacy>B</link>", style);
    std::vector<std::string> clicked;
    text.GetNode().Add<TextLinks>().onLinkClicked.AddListener([&](const std::string& id) { clicked.push_back(id); });
    Step();

    // Spaces count as glyphs in "A or B": 5 is the B, 2 the unlinked "o" and 0 the A.
    for (const size_t glyph : {5, 2, 0}) Tap(text.GetNode(), text.Glyphs().glyphs.at(glyph).cell.Center());
    EXPECT_THAT(clicked, ElementsAre("privacy", "terms"));
}

class InputFieldTest : public TextTest {
protected:
    InputFieldTest() {
        field.Build(style, Margins::All(10), "Name");
        field.onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
        Step();
    }

    // Queues a press and a release for a key and one text event for a string, then runs them all
    // in a single step, in the order given.
    void Enter(std::initializer_list<std::variant<Key, const char*>> keystrokes) {
        for (const auto& keystroke : keystrokes) {
            if (const Key* key = std::get_if<Key>(&keystroke)) {
                platform.Input().Push(RawKeyEvent{*key});
                platform.Input().Push(RawKeyEvent{*key, false});
            } else {
                platform.Input().Push(RawTextEvent{std::get<const char*>(keystroke)});
            }
        }
        Step();
    }

    InputField& field = AddRect<InputField>(root, "Field", Place::Center({400, 100}));
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, EditsWholeCharactersAtTheCaretUntilReturn) {
    Enter({"ignored"});
    Tap(field.GetNode(), {});
    EXPECT_TRUE(platform.Input().textInput);

    // The first three keys find an empty field and change nothing. The line break is dropped, so
    // Backspace removes the whole three-byte euro sign and "ro" completes the word.
    Enter({Key::Backspace, Key::Delete, Key::Left, "hé€\n", Key::Backspace, "ro", Key::Right});
    EXPECT_EQ(field.GetText(), "héro");
    // Delete takes the "h", Backspace the two-byte "é". The typed tag must show as plain
    // characters instead of being parsed.
    Enter({Key::Home, Key::Delete, "H", Key::Right, Key::Backspace, "e", Key::End, "<size=9>"});
    EXPECT_EQ(field.TextComponent().PlainText(), "Hero<size=9>");

    field.characterLimit = 14;
    // Two units inside the left edge of glyph 4 puts the caret before the "<". With 12 of 14
    // characters used, "123" loses its last digit, and the Backspace after Return comes too late
    // to count.
    Tap(field.TextComponent().GetNode(), field.TextComponent().Glyphs().glyphs.at(4).cell.min + Vector2(2, 20));
    Enter({"123", Key::Return, Key::Backspace});
    EXPECT_THAT(ended, ElementsAre("Hero12<size=9>"));
    EXPECT_EQ(field.GetText(), "Hero12<size=9>");
    EXPECT_FALSE(platform.Input().textInput);
}

TEST_F(InputFieldTest, AListenerCanRefuseAKeystrokeWithoutMovingTheCaret) {
    field.onValueChanged.AddListener([this](std::string text) {
        std::erase(text, '!');
        field.SetText(text);
    });
    field.BeginEdit();
    // The caret stands between "a" and "c". Had the refused "!" pushed it on, the result would be
    // "acb".
    Enter({"ac", Key::Left, "!", "b"});
    EXPECT_EQ(field.GetText(), "abc");
}

TEST_F(InputFieldTest, GivesUpTheKeyboardHoweverTheEditEnds) {
    // Read-only comes last because it would stop BeginEdit in a later round, whereas the
    // deactivated node is switched on again by the loop.
    const std::function<void()> endings[] = {
        [&] {
            Tap(root, {0, 500});
        },
        [&] { Enter({Key::Escape}); },
        [&] { field.GetNode().SetActive(false); },
        [&] { field.SetReadOnly(true); },
    };
    for (const auto& end : endings) {
        field.GetNode().SetActive(true);
        field.BeginEdit();
        ASSERT_TRUE(field.IsEditing());
        end();
        EXPECT_FALSE(platform.Input().textInput);
    }
    EXPECT_EQ(ended.size(), std::size(endings));

    Tap(field.GetNode(), {});
    EXPECT_FALSE(field.IsEditing()) << "it is read-only";

    field.SetReadOnly(false);
    field.BeginEdit();
    // The fixture's references into the tree are dead after this, so only the platform is asked.
    root.Destroy();
    Step();
    EXPECT_FALSE(platform.Input().textInput);
}

TEST_F(InputFieldTest, SlidesALongLineToKeepTheCaretInView) {
    const auto caretX = [&] {
        return RectOf(*field.GetNode().FindDescendant("Caret")).BoundsIn(field.GetNode()).Center().x;
    };
    field.BeginEdit();
    Enter({"A name far too long for the field"});
    // The field reaches 200 units either side of its centre, less the margin of 10.
    EXPECT_NEAR(caretX(), 190, 0.1);
    Enter({Key::Home});
    EXPECT_NEAR(caretX(), -190, 0.1);
}

} // namespace
