// The desktop store's question whether to buy.
#include "app/overlays/overlays.h"
#include "ui/kit/kit.h"

namespace {

// Lives on the canvas node itself, so destroying that node also takes away the page drawn beneath
// it.
class PurchaseSheet : public Component {
public:
    void Close(bool confirmed) {
        // Both buttons lead here. Once one answer has doomed the node, a further click must not
        // report a second one.
        if (IsDoomed()) return;
        // Reported before the node is destroyed, as the callback belongs to the purchase that this
        // component holds.
        purchase.onClosed(confirmed);
        GetNode().Destroy();
    }

    PurchaseOverlay purchase;
    Ref<Animator> animator;

private:
    // Relies on the animator that BuildOverlay assigns only after it has added the component.
    void OnStart() override { animator->SetTrigger("Show"); }
};

void AddSheetAnswer(Node& row, PurchaseSheet& sheet, const std::string& name, Kit::ButtonLook look, bool confirms) {
    KitButton& button = Kit::TextButton(row, name, Kit::Sized(Theme::button), std::move(look));
    button.soundMute = true;
    // The flag is captured by value, because the click comes after this function has returned.
    button.onClick.AddListener(&sheet, [&sheet, confirms] { sheet.Close(confirms); });
}

} // namespace

void BuildOverlay(Node& canvas, PurchaseOverlay purchase) {
    constexpr float width = 824;
    auto& sheet = canvas.Add<PurchaseSheet>();
    const auto page = Kit::Page(AddRect(canvas, "PurchaseSheet"), {.shaded = true});
    sheet.animator = page.animator;

    Node& content = Kit::Dialog(page.content, {.title = "Test Store", .tone = Tone::Night, .closable = false}).content;
    Kit::Label(content, "Product", Kit::Sized(width, 80), purchase.title, Theme::inkHeading);
    Kit::Paragraph(content, "Description", Kit::Sized(width, 0), purchase.description);
    Kit::Tag(content, "Price", Kit::Sized(340, 100), purchase.price, Tone::Gold);

    Node& notice = Kit::Inset(content, "Notice", Kit::Sized(width, 170));
    Kit::Icon(notice, "Icon", Place::At(Anchor::left, {36, 0}, {96, 96}), Icons::info);
    Kit::Paragraph(notice, "Text", Place::Fill({160, 16, 24, 16}), "This is a test purchase.\nNo money is charged.",
                   Theme::inkBody, TextAlign::Left);

    Node& answers = Kit::Row(content, "Answers", Kit::Sized(0, Theme::button.y));
    AddSheetAnswer(answers, sheet, "Cancel", {"CANCEL", Tone::Blue}, false);
    AddSheetAnswer(answers, sheet, "Confirm", {"CONFIRM"}, true);
    // Moved last, since the title, description and price above are still read from the parameter.
    sheet.purchase = std::move(purchase);
}
