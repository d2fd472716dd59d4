// The arena's leaderboard: the name entry and its complaints, the ranking with the rewards of its bands and the
// player's row kept in view, and the choice of the player's head.
#include "driver/arena.h"
#include "engine/text/input_field.h"
#include "gallery/gallery.h"
#include "screens/arena/events_tab.h"
#include "screens/arena/leaderboard_page.h"
#include "screens/arena/select_avatar_page.h"
#include "ui/kit/controls.h"
#include "ui/menu/main_menu.h"

namespace {

void ShowLeaderboard(Driver& driver, Album& album) {
    EnterArena(driver);
    UIPageController& pages = *GameController::Current()->uiController->uiPages;
    driver.Tap(GameController::Current()->uiController->mainMenu->eventsMenu->leaderboardButton->GetNode());
    driver.WaitUntil([&] { return pages.leaderboard->IsVisible(); }, "the leaderboard");
    driver.Wait(0.6f);
    album.Take("name");

    driver.Tap(pages.leaderboard->username->inputField->GetNode());
    driver.Type("ab");
    driver.Tap(pages.leaderboard->username->continueButton->GetNode());
    driver.Wait(0.2f);
    album.Take("name-too-short");

    driver.Tap(pages.leaderboard->username->avatarButton->GetNode());
    driver.WaitUntil([&] { return pages.selectAvatar->IsRequestedOrVisible(); }, "the avatar choice");
    driver.Wait(0.6f);
    album.Take("avatar");
    driver.Tap(pages.selectAvatar->confirmButton->GetNode());
    driver.Wait(0.6f);

    driver.Tap(pages.leaderboard->username->inputField->GetNode());
    driver.Type("c1Hero");
    driver.Tap(pages.leaderboard->username->continueButton->GetNode());
    driver.Wait(0.6f);
    album.Take("ranking");
    driver.Wait(3);
    album.Take("ranking-player");

    // A named player opens it on the ranking, which glides down to their row.
    driver.Tap(pages.leaderboard->closeButton->GetNode());
    driver.Wait(1);
    driver.Tap(GameController::Current()->uiController->mainMenu->eventsMenu->leaderboardButton->GetNode());
    driver.WaitUntil([&] { return pages.leaderboard->IsVisible(); }, "the leaderboard");
    driver.Wait(3);
    album.Take("ranking-scrolled");
}

const Registered<GalleryPage> leaderboardPage({.name = "leaderboard", .show = ShowLeaderboard, .startsGame = true});

} // namespace
