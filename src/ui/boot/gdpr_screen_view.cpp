#include "engine/format/format.h"
#include "engine/records/data_file.h"
#include "game/settings/art/color_tag.h"
#include "ui/boot/gdpr_screen.h"
#include "ui/kit/kit.h"

namespace {

struct ConsentTexts {
    struct Link {
        std::string text;
        std::string address;
        RECORD(Link, text, address);
    };

    std::string title;
    std::string body;
    std::vector<Link> links;
    std::string agreement;
    std::string hint;
    std::string accept;
    std::string unopened; // {0}: the address of a link that no browser could show
    RECORD(ConsentTexts, title, body, links, agreement, hint, accept, unopened);
};

constexpr float consentWidth = 820;
constexpr float consentRoom = 1200; // canvas units from the screen's foot

std::string LinkLine(const std::vector<ConsentTexts::Link>& links) {
    std::string line;
    for (const auto& [text, address] : links) {
        if (!line.empty()) line += "   •   ";
        line += Format("<link={0}>{1}</link>", address, ColorTag(Theme::Deep(Tone::Blue), text));
    }
    return line;
}

Toggle& AddAgreement(Node& parent, const std::string& text) {
    constexpr float height = 140;
    constexpr float boxSize = 96;

    Node& row = Kit::Inset(parent, "Agreement", Kit::Sized(consentWidth, height));
    Kit::Paragraph(row, "Label", Place::Fill({boxSize + 2 * Theme::gap, 0, Theme::gap, 0}), text,
                   Theme::Tinted(Theme::inkBody, Theme::ink), TextAlign::Left);
    Toggle& box = Kit::CheckBox(row, "Agree", Place::At(Anchor::left, {Theme::gap, 0}, {boxSize, boxSize}));

    // The whole row ticks the box.
    box.targetGraphic->hitMargins = {-Theme::gap, -Theme::gap, boxSize + Theme::gap - consentWidth, -Theme::gap};
    return box;
}

} // namespace

UI_GDPRScreen& BuildGDPRScreen(Node& node) {
    const auto texts = LoadDataFile<ConsentTexts>("consent.json");
    auto& screen = node.Add<UI_GDPRScreen>();
    const auto page = Kit::Page(node, {.motion = UiMotion::FadeOnFlag(false)});
    screen.animator = page.animator;

    // Low on the screen, so that the splash's logo shows above it. The window's top stays put, so that a note under
    // the links lengthens it downwards and leaves the links under the finger; the room below holds the window with
    // its note and a margin.
    Node& place = AddRect(page.content, "Place", Place::Bottom(consentRoom));
    Node& column = AddRect(place, "Column", Place::At(Anchor::top, {}, {920, 0}));
    Kit::FitHeightToChild(column, {});
    const auto dialog = Kit::Dialog(column, {.title = texts.title, .closable = false});
    dialog.window.Add<Animator>(UiMotion::PopIn());

    Kit::Paragraph(dialog.content, "Body", Kit::Sized(consentWidth, 0), texts.body);
    // A tall line, so that each link is a whole finger high.
    TextStyle linkStyle = Theme::inkLabel;
    linkStyle.lineHeight = 2;
    Text& links = Kit::Label(dialog.content, "Links", Kit::Sized(consentWidth, 96), LinkLine(texts.links), linkStyle);
    screen.hyperlink = links.GetNode().Add<TextLinks>();
    // Under the links, so that the address stands where the player tapped.
    Node& unopened = Kit::Inset(dialog.content, "Unopened", Kit::Sized(consentWidth, 0));
    screen.unopened = unopened;
    screen.unopenedText = Kit::Paragraph(unopened, "Text", Place::Fill(), "", Theme::inkNote);
    Kit::FitHeightToChild(unopened, Margins::Sides(Theme::margin, Theme::gap));
    screen.unopenedFormat = texts.unopened;
    unopened.SetActive(false);
    screen.toggle = AddAgreement(dialog.content, texts.agreement);

    Node& footer = AddRect(dialog.content, "Footer", Kit::Sized(consentWidth, Theme::largeButton.y));
    Kit::Label(footer, "Hint", Place::Center({Theme::largeButton.x - Theme::margin, 60}), texts.hint, Theme::inkLabel);
    screen.accept = Kit::TextButton(footer, "Accept", Place::Center(Theme::largeButton), {texts.accept});
    screen.accept->GetNode().Add<Animator>(UiMotion::PopIn());
    return screen;
}
