/*
 * Builds the announcement page as a dialog with a framed picture above a row of two buttons, and
 * stores in the page the parts it later fills or listens to.
 */
#include "engine/ui/image.h"
#include "screens/prompts/announcement_page.h"
#include "ui/kit/kit.h"

namespace {

constexpr Vector2 pictureSize{820, 520};

} // namespace

UIPage_Announcement& BuildAnnouncementPage(Node& node) {
    auto& page = node.Add<UIPage_Announcement>();
    const auto parts = Kit::Page(node);
    page.animator = parts.animator;
    Kit::TapArea(parts.behind, "Outside").soundMute = true; // stops the pointer, does nothing

    const auto dialog = Kit::Dialog(parts.content, {.title = "News", .tone = Tone::Gold});
    // "News" stands only until OpenAnnouncement sets the record's own title.
    page.titleText = dialog.title;
    page.closeButton = dialog.close;

    Node& frame = Kit::Inset(dialog.content, "Picture", Kit::Sized(pictureSize));
    // The page keeps the frame as well as the image, so that without a picture the whole inset is
    // hidden and no empty border remains.
    page.pictureFrame = frame;
    Image& picture = Kit::Icon(frame, "Promo", Place::Fill(Theme::smallGap));
    picture.SetPreserveAspect();
    page.promoImage = picture;

    Node& answers = Kit::Row(dialog.content, "Answers", Kit::Sized(0, Theme::button.y));
    page.discordButton = Kit::TextButton(answers, "Community", Kit::Sized(Theme::button),
                                         {"Community", Tone::Violet, Sprite("icons/tabs/community")});
    KitButton& accept = Kit::TextButton(answers, "Accept", Kit::Sized(Theme::button), {page.okText, Tone::Gold});
    page.acceptButton = accept;
    page.acceptButtonText = accept.label;
    return page;
}
