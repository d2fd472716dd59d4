// The question in each of its themes, the other small pop-ups, and the prompts that the menu asks by itself.
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "framework/core/core.h"
#include "gallery/gallery.h"
#include "game/notifications/game_notification_settings.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "screens/prompts/announcement.h"
#include "screens/prompts/game_survey.h"
#include "screens/prompts/generic_interaction_ui.h"
#include "screens/prompts/questionnaire.h"
#include "screens/prompts/rate_us_page.h"
#include "screens/widgets/info_pop_up.h"
#include "services/surveys/survey_service.h"
#include "ui/kit/kit.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/character_selection_page.h"
#include "ui/shell/ui_controller.h"

namespace {

// A poster such as the news would bring: a sun going down behind two hills.
Bitmap Poster(Vector2Int size, Tone sky, Tone sun) {
    Bitmap poster(size);
    // For a poster of 820 by 520 the sun's centre is at (508.4, 270.4) and its radius is 135.2
    // pixels. The radius follows the height alone, so the sun stays round in any format.
    const Vector2 centre{size.x * 0.62f, size.y * 0.52f};
    const float radius = size.y * 0.26f;
    for (int y = 0; y < size.y; ++y) {
        // Runs from 1 in row 0 down to just above 0 in the last row, so the sky blends from its
        // deep tone in row 0 to its light tone.
        const float height = 1 - static_cast<float>(y) / size.y;
        for (int x = 0; x < size.x; ++x) {
            const float across = static_cast<float>(x) / size.x;
            const Color low = Theme::Light(sky), high = Theme::Deep(sky);
            Color color{low.r + (high.r - low.r) * height, low.g + (high.g - low.g) * height,
                        low.b + (high.b - low.b) * height, 1};
            const float dx = x - centre.x, dy = y - centre.y;
            // The order of these three tests sets the depth, as each overwrites the one before:
            // the sun, then the far hill, then the near one. The sun reaches down to height 0.22,
            // while the far hill stands at about 0.27 below its centre and so hides its lower
            // edge.
            if (dx * dx + dy * dy < radius * radius) color = Theme::Main(sun);
            if (height < 0.3f + 0.1f * std::sin(across * 5.5f)) color = Theme::Main(Tone::Green);
            // The near hill's edge swings between 0.10 and 0.22, the far one's between 0.2 and
            // 0.4.
            if (height < 0.16f + 0.06f * std::sin(across * 9 + 1)) color = Theme::Deep(Tone::Green);
            std::uint8_t* pixel = poster.Pixel(x, y);
            pixel[0] = ToByte(color.r);
            pixel[1] = ToByte(color.g);
            pixel[2] = ToByte(color.b);
            pixel[3] = 255;
        }
    }
    return poster;
}

// As a server would send it.
PictureAnswer Served(const Bitmap& picture) {
    // The answer needs the bytes of an encoded PNG, and WritePng writes to a path, so the picture
    // takes a detour through a temporary file. The name is fixed, so each call reuses the same
    // path.
    const auto file = std::filesystem::temp_directory_path() / "skirmvale-gallery-poster.png";
    picture.WritePng(file);
    // Binary mode keeps the bytes as they are; text mode may translate line endings on some
    // platforms and spoil the PNG.
    std::ifstream in(file, std::ios::binary);
    PictureAnswer answer{.contentType = "image/png"};
    answer.bytes.assign(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove(file);
    return answer;
}

void ShowQuestions(Driver& driver, Album& album, UIPageController& pages) {
    const auto takeAndAnswer = [&](std::string_view caption) {
        driver.Wait(1);
        album.Take(caption);
        driver.Tap("Positive");
        driver.Wait(1);
    };

    // A copy, so the changes below leave the authored prompt alone. It is one object for all the
    // themes, so whatever one turn of the loop sets is still there in the next.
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

    // The 50 at the end fills the {0} of the text, which then reads "Here are 50 gems for your
    // trouble."
    pages.interaction->ShowModal(
        {"A gift!", "Here are {0} gems for your trouble.", Icons::gem, true, "Claim", "No thanks"}, {}, {}, {50});
    takeAndAnswer("interaction");

    pages.AskQuestion(GameController::Current()->questionnaire->settings.question);
    takeAndAnswer("questionnaire");
}

// Shows one announcement object three times, changing only what differs. Each is closed before the
// next opens, so that the taps on "Close" meet a single window.
void ShowAnnouncements(Driver& driver, Album& album, UIPageController& pages) {
    Announcement news{.title = "The Arena Opens!", .hasReward = true};
    news.reward = RewardDefinition(RewardType::Currency_Hard, 50);
    news.image = Sprite::FromTexture(Texture::Picture(Poster({820, 520}, Tone::Violet, Tone::Gold)));
    pages.OpenAnnouncement(news);
    driver.Wait(1);
    album.Take("announcement-reward");
    driver.Tap("Close");
    driver.Wait(1);

    news.title = "A Taller Picture";
    news.hasReward = false;
    news.image = Sprite::FromTexture(Texture::Picture(Poster({400, 600}, Tone::Blue, Tone::Red)));
    pages.OpenAnnouncement(news);
    driver.Wait(1);
    album.Take("announcement-ok");
    driver.Tap("Close");
    driver.Wait(1);

    news.title = "No Picture";
    // Clears the tall picture left from the announcement before; hasReward is still false from
    // there too.
    news.image = {};
    pages.OpenAnnouncement(news);
    driver.Wait(1);
    album.Take("announcement-no-picture");
    driver.Tap("Close");
    driver.Wait(1);
}

void ShowSurveys(Driver& driver, Album& album, UIPageController& pages) {
    // The survey is added to the service before the page is asked to open it. The page gets a
    // pointer to the caller's object, which is changed for the next survey, so the window is
    // closed before this returns.
    const auto takeAndClose = [&](const GameSurvey& survey, std::string_view caption) {
        Core::GetService<SurveyService>()->AddSurvey(survey.ConvertToSurvey());
        pages.TryOpenSurvey(&survey);
        driver.Wait(1.5f);
        album.Take(caption);
        driver.Tap("Close");
        driver.Wait(1);
    };

    GameSurvey survey{.id = "gallery_text",
                      .question = "What do you enjoy most in Skirmvale?",
                      .textAnswers = std::vector<std::string>{"The campaign", "The arena", "Collecting heroes"},
                      .characterAnswers = std::vector<GameSurvey::CharacterData>{}};
    takeAndClose(survey, "survey-text");

    // Each survey gets an id of its own, while the rest of the object carries over: the text
    // answers of the first one are still set here, and answerType tells which list counts.
    survey.id = "gallery_heroes";
    survey.question = "Which hero would you take into battle first?";
    survey.answerType = GameSurvey::AnswerType::Character;
    survey.characterAnswers = {{CardID::C_Swordfighter, 1}, {CardID::C_Wizard, 2}, {CardID::C_Ranger, 3}};
    takeAndClose(survey, "survey-heroes");

    std::vector<std::string> addresses;
    const Tone tones[] = {Tone::Blue, Tone::Red, Tone::Green};
    for (const Tone tone : tones) {
        // The size is read before the address is added, so the three pictures are numbered 0, 1
        // and 2.
        addresses.push_back("https://skirmvale.example/survey/" + std::to_string(addresses.size()) + ".png");
        // Filled under the very address that the survey will ask for, and before it opens, so the
        // picture is answered from here instead of from the network.
        driver.Device().Pictures().served[addresses.back()] = Served(Poster({300, 300}, tone, Tone::Gold));
    }
    survey.id = "gallery_pictures";
    survey.question = "Which look should the next world have?";
    survey.answerType = GameSurvey::AnswerType::ImageURL;
    // For picture answers the text list carries the addresses, in the order of the tones.
    survey.textAnswers = addresses;
    takeAndClose(survey, "survey-pictures");
}

// Goes through the prompt twice, since one pass can follow only one answer: first "Yes" and on to
// the stars, left with "Later", then "NotReally".
void ShowRateUs(Driver& driver, Album& album, UIPageController& pages) {
    pages.ShowRateUs({});
    driver.Wait(1);
    album.Take("rate-us-ask");
    driver.Tap("Yes");
    driver.Wait(1);
    album.Take("rate-us-stars");
    driver.Tap("Later");
    driver.Wait(1);

    pages.ShowRateUs({});
    driver.Wait(1);
    driver.Tap("NotReally");
    driver.Wait(0.5f);
    album.Take("rate-us-not-having-fun");
    driver.Wait(3);
}

// The order matters: the hero pick that opens with a new run is answered first so that it does not
// cover the questions, and the announcements, surveys and rating come only after the run state is
// set to the menu.
void ShowPrompts(Driver& driver, Album& album) {
    driver.WaitForGame();
    UIPageController& pages = *GameController::Current()->uiController->uiPages;
    // The run that a new game starts with offers heroes first.
    const UIPage_CharacterSelection& pick = *pages.characterSelection;
    // Visible is not enough, as the cards may still be rolling; the tap on a card has to wait
    // until one can be claimed.
    driver.WaitUntil([&] { return pick.IsVisible() && pick.CanClaimCharacter(); }, "the heroes to be offered");
    driver.Tap("Card 1");
    driver.Wait(1);
    ShowQuestions(driver, album, pages);

    InfoPopUp& info = AddInfoPopUp(pages.GetNode(), "Info", Place::Center({600, 140}));
    info.SetPopUpText("Unlocks in ", "World 2", Theme::Deep(Tone::Red));
    info.SetTrigger();
    driver.Wait(1);
    album.Take("info");
    driver.Wait(3);

    // The rest is asked in the menu.
    GameController::Current()->GameMode().SetRunState(RunState::Menu);
    driver.Wait(1);
    ShowAnnouncements(driver, album, pages);
    ShowSurveys(driver, album, pages);
    ShowRateUs(driver, album, pages);
}

const Registered<GalleryPage> promptsPage({.name = "prompts", .show = ShowPrompts, .startsGame = true});

} // namespace
