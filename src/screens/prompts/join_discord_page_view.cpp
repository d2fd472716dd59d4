/*
 * Builds the invitation page from a data file, which supplies the texts and the link. The builder
 * puts the texts into a dialog and stores the link, the animator and the buttons in the page's
 * fields. OnInitialize reads the three button fields without a check, so each must be set by the
 * time it runs.
 */
#include "engine/records/data_file.h"
#include "screens/prompts/join_discord_page.h"
#include "ui/kit/kit.h"

namespace {

struct CommunityInvite {
    std::string title;
    std::string body;
    std::string yes;
    std::string no;
    std::string inviteLink;
    RECORD(CommunityInvite, title, body, yes, no, inviteLink);
};

} // namespace

UIPage_JoinDiscord& BuildJoinDiscordPage(Node& node) {
    const auto invite = LoadDataFile<CommunityInvite>("community.json");
    auto& page = node.Add<UIPage_JoinDiscord>();
    page.inviteLink = invite.inviteLink;
    const auto parts = Kit::Page(node);
    page.animator = parts.animator;
    page.backgroundButton = Kit::TapArea(parts.behind, "Outside");

    // With closable off, the ways out are the two answers and a tap outside.
    const auto dialog = Kit::Dialog(parts.content, {.title = invite.title, .tone = Tone::Violet, .closable = false});
    Image& icon = Kit::Icon(dialog.content, "Icon", Kit::Sized(280, 280), Sprite("icons/tabs/community"));
    icon.GetNode().Add<Animator>(UiMotion::Wiggle());
    Kit::Paragraph(dialog.content, "Body", Kit::Sized(820, 0), invite.body);

    Node& answers = Kit::Row(dialog.content, "Answers", Kit::Sized(0, Theme::button.y));
    page.noButton = Kit::TextButton(answers, "Negative", Kit::Sized(Theme::button), {invite.no, Tone::Blue});
    page.yesButton = Kit::TextButton(answers, "Positive", Kit::Sized(Theme::button), {invite.yes});
    return page;
}
