// The question in each of its themes, and the other small pop-ups.
#include "gallery/gallery.h"
#include "game/notifications/game_notification_settings.h"
#include "game/root/game_controller.h"
#include "screens/prompts/generic_interaction_ui.h"
#include "screens/widgets/info_pop_up.h"
#include "ui/kit/kit.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/character_selection_page.h"
#include "ui/shell/ui_controller.h"

namespace {

void ShowPrompts(Driver& driver, Album& album) {
    driver.WaitForGame();
    UIPageController& pages = *GameController::Current()->uiController->uiPages;
    // The run that a new game starts with offers heroes first.
    const UIPage_CharacterSelection& pick = *pages.characterSelection;
    driver.WaitUntil([&] { return pick.IsVisible() && pick.CanClaimCharacter(); }, "the heroes to be offered");
    driver.Tap("Card 1");
    driver.Wait(1);
    const auto takeAndAnswer = [&](std::string_view caption) {
        driver.Wait(1);
        album.Take(caption);
        driver.Tap("Positive");
        driver.Wait(1);
    };

    GenericQuestion question = GameNotificationSettings::Authored().permissionPrompt;
    for (const QuestionThemes theme : EnumValues<QuestionThemes>()) {
        question.theme = theme;
        question.character = CardID{CardRelatives::IDS_ITEM_HARDCURRENCY}; // any hero
        if (theme == QuestionThemes::Yellow_With_Orange) {
            question.answerNegative = GenericQuestion::AnswerNegative::None_HideIt;
            question.closeClickAction = GenericQuestion::ClickAction::Negative;
        }
        pages.AskQuestion(question);
        takeAndAnswer(EnumName(theme));
    }

    pages.OpenJoinDiscord();
    takeAndAnswer("community");

    pages.interaction->ShowModal(
        {"A gift!", "Here are {0} gems for your trouble.", Icons::gem, true, "Claim", "No thanks"}, {}, {}, {50});
    takeAndAnswer("interaction");

    InfoPopUp& info = AddInfoPopUp(pages.GetNode(), "Info", Place::Center({600, 140}));
    info.SetPopUpText("Unlocks in ", "World 2", Theme::Deep(Tone::Red));
    info.SetTrigger();
    driver.Wait(1);
    album.Take("info");
}

const Registered<GalleryPage> promptsPage({.name = "prompts", .show = ShowPrompts, .startsGame = true});

} // namespace
