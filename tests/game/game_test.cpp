/*
 * Brings the game up on the simulated platform and steps it frame by frame until its root has
 * started, then adds the component through which tests reach it. The restarts all end in `Launch`,
 * so `game` is replaced by each of them and references into the old game must not be kept.
 */
#include "game/game_test.h"

#include "app/start_game.h"
#include "engine/core/application.h"
#include "engine/format/format.h"
#include "framework/core/core.h"
#include "framework/storage/serialization_utility.h"
#include "game/boot/consent.h"
#include "tutorial/tutorial_controller.h"
#include "ui/cards/stats_card.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/character_selection_page.h"

void GameTest::Launch() {
    CheckForGDPR::SaveConsent();
    App().Local<TutorialHold>().holdSteps = true;
    StartGame();
    const auto hasStarted = [] { return GameController::Current() && Root().IsStarted(); };
    // The limit of 1200 frames turns a start that hangs into an error.
    for (int frame = 0; frame < 1200 && !hasStarted(); ++frame) Step();
    if (!hasStarted()) throw std::runtime_error("The game did not start");
    if (ownTutorialSteps) {
        // The list is emptied before the hold is lifted, so that none of the game's own steps can
        // run.
        Root().tutorial->tutorials.clear();
        App().Local<TutorialHold>().holdSteps = false;
    }

    game = Node::Create("Test").Add<GameBehaviour>();
    game->Initialize(Root());
}

void GameTest::Relaunch() {
    Restart();
    Launch();
}

void GameTest::Kill() {
    // The game is destroyed inside the platform's kill, and the new one reads what the same
    // platform has stored.
    platform.Kill([this] { app.reset(); });
    app.emplace(platform);
    Launch();
}

void GameTest::KillWithSavedText(const std::string& key, const std::string& from, const std::string& to) {
    Root().SaveData();
    std::string text = SerializationUtility::FromStringBase64(Root().SaveGame()->GetString(key)).value_or("");
    if (text.find(from) == text.npos) throw std::runtime_error(Format("The saved {0} holds no {1}", key, from));
    // The search goes on behind the inserted text, so a `to` that contains `from` does not loop
    // for ever.
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    // Each save writes the next slot of the ring.
    for (int slot = 0; slot <= Core::Current().save.secure.backupSlots; ++slot) {
        // With one backup slot this runs twice, and neither slot keeps the old text.
        Root().SaveGame()->SetString(key, SerializationUtility::ToStringBase64(text));
        Root().SaveGame()->Save();
    }
    Kill();
}

void GameTest::PickFirstHero() {
    UIPage_CharacterSelection& page = *game->UIPages().characterSelection;
    for (int frame = 0; frame < 1200 && !(page.IsVisible() && page.CanClaimCharacter()); ++frame) Step();
    if (!page.IsVisible()) throw std::runtime_error("No heroes were offered");
    page.ObtainCharacter(page.buttons.at(0)->GetCardID(), 1);
    Run(0.5f);
}
