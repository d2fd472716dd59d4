// The arena tab: the rank banner, the rating, the energy and its refill, the hero roll and the challenge; the end of
// an event.
#include "driver/arena.h"

#include "battle/world/world_controller.h"
#include "gallery/gallery.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/arena/event_game_mode.h"
#include "modes/campaign/campaign_game_mode.h"
#include "screens/arena/battle_end_page.h"
#include "screens/arena/end_of_event_page.h"
#include "screens/offers/offer_pack.h"
#include "ui/kit/smart_controls.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

namespace {

void ShowArena(Driver& driver, Album& album) {
    EventGameMode& arena = EnterArena(driver);
    album.Take("hub");

    // The heroes of the first roll are in.
    for (int pick = 0; pick < arena.Settings().rolls.characterRollCount; ++pick) arena.Level().HeroSelected();
    arena.onChangedEnergy.Invoke();
    driver.Wait(0.5f);
    album.Take("hub-rolled");
    // Energy is missing: it comes back in time, or at once for a video.
    arena.ConsumeEnergy(arena.Settings().energyRv.energyPerRv);
    driver.Wait(1);
    album.Take("hub-energy-video");
    driver.Tap("Challenge/Button");
    driver.Wait(1);
    album.Take("pick-opponent");

    driver.Tap("Rival 1/Challenge");
    driver.Wait(0.5f);
    GameController& game = *GameController::Current();
    game.uiController->World().StartBattle();
    driver.Wait(0.5f);
    game.uiController->World().WinBattle();
    driver.WaitUntil([&] { return game.uiController->uiPages->eventBattleEnd->IsVisible(); }, "the battle's end");
    driver.Wait(0.6f);
    album.Take("battle-end-counting");
    driver.Wait(1.5f);
    album.Take("battle-end");

    // The event runs out while the player is in the menu.
    driver.Tap("EventBattleEnd/Safe/Content/Window/Inside/Continue");
    driver.Wait(1);
    const ArenaEventLevel& level = arena.Level();
    driver.AdvanceClock(static_cast<float>((level.EndTime() - BaseGameController::CurrentTimeUtc()).TotalHours()) + 1);
    driver.WaitUntil([&] { return game.uiController->uiPages->endOfEvent->IsVisible(); }, "the end of the event");
    driver.Wait(0.6f);
    album.Take("end-of-event");
}

const Registered<GalleryPage> arenaPage({.name = "arena", .show = ShowArena, .startsGame = true});

} // namespace
