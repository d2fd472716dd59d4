/*
 * Builds the node tree of the hero page: a dialog with a hint, a scrolling grid and a confirm
 * button. The page receives BuildChoice as its template and calls it once per hero with the grid
 * as the socket. Each choice starts unmarked and unlocked until the page sets its state.
 */
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "screens/arena/select_avatar_page.h"
#include "ui/kit/icons.h"
#include "ui/kit/kit.h"

namespace {

constexpr Vector2 choiceSize{190, 190};
constexpr int choiceColumns = 4;
// Four cells with three gaps between them, plus a gap at each side: 4 * 190 = 760 units and five
// gaps.
constexpr float choiceListWidth = choiceColumns * choiceSize.x + (choiceColumns - 1) * Theme::gap + 2 * Theme::gap;
constexpr float choiceListHeight = 1000;

UI_AvatarChoice& BuildChoice(Node& socket) {
    KitButton& button = Kit::Pressable(socket, "Choice", Kit::Sized(choiceSize));
    Node& body = *button.body;
    // The component sits on the button's own node, while the pictures go on the body inside it.
    auto& choice = button.GetNode().Add<UI_AvatarChoice>();
    choice.selectButton = button;
    Kit::Shape(body, "Disc", Place::Fill(10), Shapes::circle, Theme::night);
    choice.headSocket = Kit::Stage(body, "Head", Place::Fill({0, 0, 0, choiceSize.y / 2}), 0.62f);
    Node& chosen = Kit::Shape(body, "Selected", Place::Fill(), Shapes::ring, Theme::Light(Tone::Gold)).GetNode();
    chosen.Add<Animator>(UiMotion::Pulse());
    // The pulsing ring stays hidden until SetSelected shows it; the lock below likewise waits for
    // SetLocked.
    chosen.SetActive(false);
    choice.selectionBox = chosen;
    Node& lock = Kit::Icon(body, "Lock", Place::At(Anchor::bottomRight, {0, 0}, {76, 76}), Icons::lock).GetNode();
    lock.SetActive(false);
    choice.lockIcon = lock;
    return choice;
}

} // namespace

UIPage_SelectAvatar& BuildSelectAvatarPage(Node& node) {
    auto& page = node.Add<UIPage_SelectAvatar>();
    const auto parts = Kit::Page(node, {.shaded = true});
    page.animator = parts.animator;
    page.choiceTemplate = BuildChoice;

    // With the dialog's own close control turned off, the confirm button leads to Close, which
    // stores the choice.
    const auto dialog =
        Kit::Dialog(parts.content, {.title = "CHOOSE YOUR HERO", .tone = Tone::Violet, .closable = false});
    Kit::Paragraph(dialog.content, "Hint", Kit::Sized(choiceListWidth, 0),
                   "Your hero's head stands for you in the arena.", Theme::inkNote);
    const auto list = Kit::ScrollList(dialog.content, "List", Kit::Sized(choiceListWidth, choiceListHeight));
    // Moved to the front of the sibling order so that the inset lies behind the list's content.
    Kit::Inset(list.view.GetNode(), "Inset", Place::Fill()).SetAsFirstSibling();
    page.scrollRect = list.view;
    page.contentRect = RectOf(list.content);
    // Taking off the two side gaps leaves exactly the width of four cells and the three gaps
    // between them; a change to the column count carries through both constants.
    page.choiceSocket = Kit::Grid(list.content, "Choices", Kit::Sized(choiceListWidth - 2 * Theme::gap, 0), choiceSize,
                                  choiceColumns, Theme::gap);
    page.confirmButton = Kit::TextButton(dialog.content, "Confirm", Kit::Sized(Theme::button), {"CONFIRM"});
    return page;
}
