/*
 * Builds the node trees that pages and dialogs are filled into and hands back references to their
 * parts. A page is a layer behind and a content column under one animator; a dialog is a panel
 * with a header, an inner area and a close button.
 */
#include "ui/kit/pages.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/safe_area.h"

Node& Kit::SafeContent(Node& parent) {
    Node& safe = AddRect<SafeArea>(parent, "Safe").GetNode();
    // Both anchors lie on the vertical centre line, so margins of -540 push the sides outwards to
    // a width of 1080.
    return AddRect(safe, "Content", Place::Span(Anchor::bottom, Anchor::top, Margins::Sides(-Theme::pageWidth / 2)));
}

Kit::PageParts Kit::Page(Node& node, const PageLook& look) {
    static const AnimatorController popUp(UiMotion::PopUp());

    RectOf(node).SetPlace(Place::Fill());
    // Invisible at once, before the animator has applied its first state.
    node.GetOrAdd<CanvasGroup>().alpha = 0;
    Node& behind = AddRect(node, "Behind");
    if (look.backdrop) Backdrop(behind, *look.backdrop);
    if (look.shaded) Shade(behind);
    Node& content = SafeContent(node);
    return {node.Add<Animator>(look.motion ? look.motion : popUp), behind, content};
}

Kit::DialogParts Kit::Dialog(Node& parent, const DialogLook& look) {
    constexpr float headerHeight = 150;
    constexpr float lip = 14;
    // The top is 150 + 48 - 8 = 190 and the bottom 48 + 14 = 62. The same padding places the
    // content and fits the window around it, so the two agree.
    constexpr Margins padding{Theme::margin, headerHeight + Theme::margin - 8, Theme::margin, Theme::margin + lip};

    Node& window = Panel(parent, "Window", Sized(look.size), look.surface);
    Image& header = Shape(window, "Header", Place::Top(headerHeight), Theme::Toned("header", look.tone));
    Text& title = Label(Unmanaged(header.GetNode()), "Title", Place::Fill({100, 0, 100, 8}), look.title, Theme::title);

    Node& content = AddRect(window, "Inside", Place::Fill(padding));
    if (look.size.y == 0) {
        content.Add<VerticalLayout>(1.5f * Theme::gap);
        FitHeightToChild(window, padding);
    }

    KitButton& close = CloseButton(window);
    // Built even when it is not wanted, because DialogParts holds a reference to it.
    close.GetNode().SetActive(look.closable);
    return {window, header, title, content, close};
}
