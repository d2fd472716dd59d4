// Every widget of the kit, arranged as a screen might use it.
#include "ui/kit/kit.h"

#include "engine/render/art_catalogue.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "gallery/gallery.h"

namespace {

using Kit::Sized;

// The width of a page less a margin on either side, shared by the full-width rows of the list.
constexpr float rowWidth = Theme::pageWidth - 2 * Theme::margin;

// One breath takes 1.6 seconds. Each track ends on the value it began with, so the loop has no
// jump. The tracks name bones, which AddFigure creates as nodes under the same names.
AnimationClip Breathing() {
    return AnimationClip()
        .Stretch("body", {{0, {1, 1}}, {0.8f, {0.98f, 1.04f}}, {1.6f, {1, 1}}})
        .Rotate("head", {{0, 0}, {0.8f, 3}, {1.6f, 0}})
        .Rotate("armMain", {{0, 0}, {0.8f, 9}, {1.6f, 0}})
        .Loop();
}

// A hero's art on its bones, without the battle's rig.
void AddFigure(Node& socket, const std::string& hero, char stars) {
    // The hero must be in the baked catalogue, for the result is dereferenced at once.
    const ArtFile& art = *ArtCatalogue::Baked().FindFile("heroes/" + hero);
    Node& figure = socket.AddChild(hero);
    // Hangs a node on its bone, or on the figure itself when the art has no such point. Positions
    // in the art share one origin, so the bone's is subtracted: a part at (130, 180) on a bone at
    // (100, 200) gets the offset (30, -20), which ToWorld then converts.
    const auto attach = [&](const ArtPart& part, std::string name, std::string_view bone) -> Node& {
        const ArtPart* joint = art.FindPoint(bone);
        Node& node = (joint ? *figure.FindDescendant(bone) : figure).AddChild(std::move(name));
        node.SetLocalPosition({art.ToWorld(part.position - (joint ? joint->position : Vector2())), 0});
        return node;
    };
    // Bones come before sprites, since `attach` looks up the parent's node and needs it to exist.
    // For the same reason the art has to list a parent ahead of its children.
    for (const ArtPart& point : art.points) attach(point, point.name, point.Attribute("parent"));

    int order = 0;
    for (const ArtPart& part : art.sprites) {
        // The attribute lists star levels as digits, and a part without it belongs to levels 1 to
        // 3. With '2' a part marked "23" is kept and one marked "3" is skipped.
        if (part.Attribute("stars", "123").find(stars) == std::string_view::npos) continue;
        // Parts for other states of the eyes would be drawn over the open ones. A part without the
        // attribute counts as open.
        if (part.Attribute("eyes", "open") != "open") continue;
        auto& renderer = attach(part, "Part", part.Attribute("bone")).Add<SpriteRenderer>();
        renderer.sprite = part.sprite;
        // Numbers the parts that are kept in the order of the file, so the art's own layering
        // holds without gaps.
        renderer.sortingOrder = order++;
    }
    figure.Add<Animator>(Breathing());
}

void AddTop(Node& content, std::string title) {
    const Vector2 counter{300, 84};
    Kit::RoundButton(content, "Settings", Place::At(Anchor::topLeft, {Theme::margin, -32}, {104, 104}), Icons::gear);
    Node& wallets =
        Kit::Row(content, "Wallets", Place::At(Anchor::topRight, {-Theme::margin, -42}, {0, counter.y}), 36);
    Kit::Counter(wallets, "Coins", Sized(340, counter.y), Icons::coin, true).number.SetValue(1250);
    Kit::Counter(wallets, "Gems", Sized(counter), Icons::gem).number.SetValue(80);
    Kit::Ribbon(content, "Title", Place::At(Anchor::top, {0, -176}, {800, 164}), std::move(title));
}

// Returns the scrolling content, to which the sections are added, not the list's frame. The 350
// clears the header of AddTop, whose ribbon ends at 176 + 164 = 340.
Node& AddList(const Kit::PageParts& page) {
    return Kit::ScrollList(page.content, "List", Place::Fill({.top = 350}), AxisY, 36).content;
}

// Between them the six heroes show four tones, bars from 1/10 to 10/10, and the extras of a gold
// card.
void AddHeroCards(Node& list) {
    struct Hero {
        const char* art;
        const char* name;
        Tone tone;
        int cards;
    };
    using enum Tone;
    const Hero heroes[] = {{"sir_bramble", "Sir Bramble", Grey, 10},
                           {"wren", "Wren", Grey, 4},
                           {"morel", "Morel", Blue, 5},
                           {"toastbot", "Toastbot", Blue, 1},
                           {"tusker", "Tusker", Violet, 3},
                           {"prince_aurel", "Prince Aurel", Gold, 7}};

    Node& grid = Kit::Grid(list, "Heroes", Sized(rowWidth, 0), Theme::card, 3, 42);
    for (const Hero& hero : heroes) {
        KitButton& button = Kit::Pressable(grid, hero.name, Sized(Theme::card));
        const auto card = Kit::CardFrame(*button.body, "Card", Place::Fill(), hero.tone, hero.name);
        AddFigure(Kit::Stage(card.picture, "Figure", Place::Fill(Theme::smallGap)), hero.art, '2');
        // Ten cards fill the bar and turn it green; with 4 it is blue, filled to 0.4 and reads
        // 4/10.
        Kit::Bar(card.footer, "Cards", Place::Fill(), hero.cards < 10 ? Tone::Blue : Tone::Green,
                 static_cast<float>(hero.cards) / 10, fmt::format("{}/10", hero.cards));
        // Whole-number division gives the level: 10 cards make 1 + 3 = 4, 5 make 2 and 1 makes 1.
        Kit::Medal(card.node, "Level", Place::Around(Anchor::topLeft, {28, -28}, {80, 80}),
                   std::to_string(1 + hero.cards / 3));
        // What follows is for gold cards alone, which here means the last one.
        if (hero.tone != Gold) continue;
        Kit::Particles(card.picture, Flourishes::Twinkle({260, 280}));
        Kit::Tag(card.node, "New", Place::Around(Anchor::topRight, {-50, -10}, {130, 58}), "NEW", Tone::Red);
    }
}

void AddQuest(Node& list) {
    Node& panel = Kit::Panel(list, "Quest", Sized(rowWidth, 560));
    Kit::Label(panel, "Title", Place::Top(130), "Daily quest", Theme::inkHeading);
    Node& inset = Kit::Inset(panel, "Goal", Place::Top(190, {Theme::margin, 126, Theme::margin}));
    Kit::Icon(inset, "Reward", Place::At(Anchor::left, {32, 0}, {128, 128}), Icons::coin);
    // The text and the bar start 190 from the left, clear of the icon, which ends at 32 + 128 =
    // 160.
    Kit::Label(inset, "Text", Place::Top(70, {190, 22, 40}), "Merge 5 heroes", Theme::inkLabel, TextAlign::Left);
    // The fill and the text are separate arguments, so 0.6 has to be kept in step with 3 / 5.
    Kit::Bar(inset, "Progress", Place::Bottom(60, {190, 0, 40, 32}), Tone::Gold, 0.6f, "3 / 5");
    Node& answers = Kit::Row(panel, "Answers", Place::Bottom(Theme::button.y, {.bottom = 60}), 36);
    Kit::TextButton(answers, "Later", Sized(426, Theme::button.y), {"LATER", Tone::Blue});
    Kit::TextButton(answers, "Claim", Sized(426, Theme::button.y), {"CLAIM", Tone::Gold});
}

// Goes through the button sizes from large to small, varying tone, icon and caption, with one
// button switched off to show that state.
void AddButtons(Node& list) {
    Kit::Divider(list, "Buttons", Sized(rowWidth, 70), "Buttons");
    Node& large = Kit::Row(list, "Large", Sized(0, Theme::largeButton.y));
    Kit::TextButton(large, "Battle", Sized(Theme::largeButton), {"BATTLE"}).GetNode().Add<Animator>(UiMotion::Pulse());
    Kit::TextButton(large, "Upgrade", Sized(440, 170),
                    {.label = "<sprite=0> 2,500", .tone = Tone::Gold, .caption = "UPGRADE"});

    Node& medium = Kit::Row(list, "Medium", Sized(0, Theme::button.y));
    Kit::TextButton(medium, "Free", Sized(330, Theme::button.y), {"FREE", Tone::Blue, Icons::video});
    Kit::TextButton(medium, "Buy", Sized(280, Theme::button.y), {"<sprite=1> 80", Tone::Violet});
    Kit::TextButton(medium, "Locked", Sized(326, Theme::button.y), {"LOCKED", Tone::Green, Icons::lock})
        .SetInteractable(false);

    Node& small = Kit::Row(list, "Small", Sized(0, Theme::roundButton.y));
    Kit::TextButton(small, "Quit", Sized(Theme::smallButton), {"QUIT", Tone::Red});
    // A long label on a button of the same size as QUIT shows how text is fitted.
    Kit::TextButton(small, "Long", Sized(Theme::smallButton), {"Restore purchases", Tone::Wood});
    Kit::RoundButton(small, "Back", Sized(Theme::roundButton), Icons::arrowLeft, Tone::Night);
    Kit::RoundButton(small, "Info", Sized(Theme::roundButton), Icons::info);
    KitButton& reroll = Kit::RoundButton(small, "Reroll", Sized(Theme::roundButton), Icons::reroll, Tone::Green);
    // Sits on the button's body, not on its node, and so moves with the body.
    Kit::Badge(*reroll.body, "Count", Place::Around(Anchor::topRight, {-8, -8}, {60, 60}), "3");
}

// The switches and the check boxes come in pairs, one of them on and the other left at its
// default.
void AddChoices(Node& list) {
    Kit::Tabs(list, "Tabs", Sized(rowWidth, 104), {"Heroes", "Skins", "Arena"});
    Node& panel = Kit::Panel(list, "Choices", Sized(rowWidth, 340), Surface::Night);
    Node& toggles = Kit::Row(panel, "Toggles", Place::Top(96, {.top = 44}), 28);
    Kit::Icon(toggles, "SoundIcon", Sized(84, 84), Icons::sound);
    Kit::Switch(toggles, "Sound", Sized(180, 88), true);
    Kit::Icon(toggles, "MusicIcon", Sized(84, 84), Icons::music);
    Kit::Switch(toggles, "Music", Sized(180, 88));
    Kit::CheckBox(toggles, "Agree", Sized(84, 84), true);
    Kit::CheckBox(toggles, "Remind", Sized(84, 84));
    // Show taps this box by the path "Choices/Name", so renaming it or the panel breaks that tap.
    Kit::InputBox(panel, "Name", Place::Bottom(112, {Theme::margin, 0, Theme::margin, 56}), "Enter your name");
}

void AddDecorations(Node& list) {
    Node& row = Kit::Row(list, "Marks", Sized(0, 180));
    Kit::Sticker(row, "Value", Sized(180, 180), "BEST VALUE");
    Kit::Sticker(row, "Double", Sized(140, 140), "x2", Tone::Gold);
    Kit::Stars(row, "Stars", Sized(0, 100), 2);
    Kit::Tag(row, "Rarity", Sized(220, 64), "EPIC", Tone::Violet);
    Kit::SpeechBubble(list, "Hint", Sized(rowWidth, 0),
                      "Drag two <color=#2479EA>equal heroes</color> together to merge them, and win <sprite=0> 50!",
                      {0.2f, 0});

    Node& plate = Kit::Plate(list, "Rank", Sized(rowWidth, 130), Tone::Blue).GetNode();
    Kit::Badge(plate, "Place", Place::At(Anchor::left, {24, 0}, {88, 88}), "1", Tone::Gold);
    // Accented Latin and Cyrillic letters in one name put the font's coverage to the test.
    Kit::Label(plate, "Name", Place::Fill({140, 0, 310}), "Zoë Ångström Жук", Theme::heading, TextAlign::Left);
    Kit::Counter(plate, "Score", Place::At(Anchor::right, {-28, 0}, {250, 72}), Icons::trophy).number.SetValue(2480);

    Node& icons = Kit::Grid(list, "Icons", Sized(rowWidth, 0), {100, 100});
    // Reads the icons from the art file, so one added there appears here without a change to the
    // code.
    for (const ArtPart& icon : ArtCatalogue::Baked().FindFile("ui/icons")->sprites)
        Kit::Icon(icons, icon.name, {}, icon.sprite);

    // Type samples from size 200 down to 24. They close the list, which is why the "type" picture
    // scrolls to its end.
    for (const TextStyle& style :
         {Theme::Outlined(200), Theme::display, Theme::title, Theme::caption, Theme::Outlined(24)}) {
        // The height is that of one line in the style, so large and small samples stack without
        // overlapping.
        Kit::Label(list, "Type", Sized(rowWidth, style.size * style.lineHeight), "Victory!", style);
    }
}

// A dialog over a shaded page, built as a node of its own so that Show can lay it over the
// widgets.
void BuildReward(Node& node) {
    const auto page = Kit::Page(node, {.shaded = true});
    const auto dialog = Kit::Dialog(page.content, {.title = "New Hero!", .tone = Tone::Violet});
    Node& showcase = AddRect(dialog.content, "Showcase", Sized(800, 560));
    Kit::Rays(showcase, "Rays", Sized(640, 640));
    // The '3' picks the art of three stars and has to agree with the row of stars below, which is
    // set separately.
    AddFigure(Kit::Stage(showcase, "Figure", Place::Fill({.top = 50, .bottom = 30})), "prince_aurel", '3');
    Kit::Particles(showcase, Flourishes::Twinkle({600, 460}));
    Kit::Stars(dialog.content, "Stars", Sized(0, 100), 3);
    Kit::Paragraph(
        dialog.content, "Text", Sized(800, 0),
        "Prince Aurel joins your team. Equip him now for <size=130%><color=#E02F44>twice</color></size> the glory?");
    Node& answers = Kit::Row(dialog.content, "Answers", Sized(0, Theme::button.y));
    Kit::TextButton(answers, "No", Sized(Theme::button), {"LATER", Tone::Blue});
    Kit::TextButton(answers, "Yes", Sized(Theme::button), {"EQUIP"});
    // Belongs to the page and not to the dialog, so it takes no place among the dialog's rows.
    Kit::Particles(page.content, Flourishes::Confetti(), {0, 300});
}

// The order of these calls is the order of the sections in the list. The scroll offset in Show
// depends on it, and on their heights.
void BuildWidgets(Node& node) {
    const auto page = Kit::Page(node, {.backdrop = Tone::Night, .motion = UiMotion::SlideIn({0, -80})});
    Node& list = AddList(page);
    AddTop(page.content, "HEROES");
    AddHeroCards(list);
    AddQuest(list);
    AddButtons(list);
    AddChoices(list);
    AddDecorations(list);
}

// Takes four pictures of one screen: three at different scroll positions and a last one with the
// dialog on top. The scene starts empty, so the canvas is created here.
void Show(Driver& driver, Album& album) {
    Node& screen = Node::Create("Screen");
    screen.Add<Canvas>();
    auto& widgets = Instantiate<Animator>(BuildWidgets, &screen);
    // Plays the page's entrance; the wait after it gives the slide time to finish before the
    // picture.
    widgets.SetTrigger("Show");
    driver.Wait(1);
    album.Take("cards");

    ScrollView& list = *widgets.GetNode().GetInChildren<ScrollView>();
    // An offset set by hand that brings the buttons and choices into view. The input box must be
    // on the screen for the tap below, so adjust this when a section above it changes height.
    list.content->SetAnchoredPosition({0, 1550});
    // One step lets the new position take effect before anything is tapped or pictured.
    driver.Step();
    driver.Tap("Choices/Name");
    driver.Type("Skirmisher");
    album.Take("controls");

    // Zero is the end of the list and one is its top.
    list.SetNormalizedPosition(AxisY, 0);
    driver.Step();
    album.Take("type");

    // Back to the top, so the hero cards lie behind the dialog.
    list.SetNormalizedPosition(AxisY, 1);
    Instantiate<Animator>(BuildReward, &screen).SetTrigger("Show");
    driver.Wait(0.8f);
    album.Take("dialog");
}

const Registered<GalleryPage> kitPage({.name = "kit", .show = Show});

} // namespace
