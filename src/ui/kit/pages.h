// The frames of whole screens and dialogs.
#pragma once

#include <optional>

#include "ui/kit/controls.h"
#include "ui/kit/surfaces.h"
#include "ui/kit/ui_motion.h"

namespace Kit {

// A child named "Content" that keeps clear of notches and is Theme::pageWidth wide on every screen. The parent must
// fill the screen.
Node& SafeContent(Node& parent);

struct PageLook {
    std::optional<Tone> backdrop; // without one, what is behind shows
    bool shaded = false;          // dims what is behind, and stops the pointer
    AnimatorController motion;    // UiMotion::PopUp unless given
};

struct PageParts {
    Animator& animator;
    Node& behind;  // fills the screen, and fades without moving: for a TapArea, or a bar from edge to edge
    Node& content; // as SafeContent
};

// Makes `node` a page that fills its parent. It is invisible and takes no input until its animator gets "Show".
PageParts Page(Node& node, const PageLook& look = {});

struct DialogLook {
    std::string title;
    Tone tone = Tone::Blue;
    // With a height of 0, the content is a column and the window is as tall as that needs.
    Vector2 size{920, 0};
    Surface surface = Surface::Paper;
    bool closable = true;
};

struct DialogParts {
    Node& window;
    Image& header;
    Text& title;
    Node& content;    // Theme::margin inside the window, below the header
    KitButton& close; // inactive unless closable

    void SetTone(Tone tone) const { header.SetSprite(Theme::Toned("header", tone)); }
};

// A window in the middle of its parent.
DialogParts Dialog(Node& parent, const DialogLook& look);

} // namespace Kit
