/*
 * Resolves the shortcuts through which components reach the game's shared services. A behaviour
 * keeps a single reference, the root handed to Initialize, and the accessors follow that root's
 * links anew on each call instead of caching what they find. The card and world shortcuts pass
 * through an intermediate owner, so they need that owner's links to be set as well as the root's.
 */
#include "game/root/game_behaviour.h"

#include "battle/world/gameplay_controller.h"
#include "battle/world/world_controller.h"
#include "economy/store/iap_manager.h"
#include "game/audio/audio_service.h"
#include "game/boot/internet_check.h"
#include "game/cards/cards_controller.h"
#include "game/currencies/currency_controller.h"
#include "game/root/game_controller.h"
#include "services/store/iap_controller.h"
#include "ui/shell/ui_controller.h"

// The child takes over its parent's root, not the parent itself. A parent that has no root yet
// passes on the scene's current one.
void BaseGameBehaviour::Initialize(GameBehaviour& parent) {
    Initialize(parent.GameController());
}

// The root is stored before the hook runs, because overrides of OnInitialize already use the
// shortcuts: persisted components load their record from the save there.
void BaseGameBehaviour::Initialize(::GameController& controller) {
    gameController = controller;
    OnInitialize();
}

// Reads the field directly, without the fallback to the current root, so a component that was not
// initialised counts as not running even while the game runs.
bool BaseGameBehaviour::IsNotRunning() const {
    return !gameController || gameController->IsNotRunning();
}

BaseSaveController& BaseGameBehaviour::Preferences() const {
    return GameController().Preferences();
}

// The root hands out a pointer that may still be null; the exception names the cause where the
// dereference would not.
BaseSaveController& BaseGameBehaviour::SaveGame() const {
    BaseSaveController* save = GameController().SaveGame();
    if (!save) throw std::logic_error("The save is used before the game has started");
    return *save;
}

// The stored root wins. The fallback needs a root that has already registered itself in OnCreated.
GameController& BaseGameBehaviour::GameController() const {
    return gameController ? *gameController : *::GameController::Current();
}

GameSettings& BaseGameBehaviour::GameSettings() const {
    return GameController().GameSettings();
}

ArtSettings& BaseGameBehaviour::ArtSettings() const {
    return GameController().ArtSettings();
}

GameAnalytics& BaseGameBehaviour::GameAnalytics() const {
    return GameController().Analytics();
}

IAPManager& BaseGameBehaviour::IAP() const {
    return *GameController().iap;
}

// Leaves out the square root, so compare the result with a squared range: an offset of (3, 0, 4)
// gives 25, which matches a range of 5.
float GameBehaviour::SquaredDistanceTo(const GameBehaviour& other) const {
    const Vector3 offset = other.Position() - Position();
    return glm::dot(offset, offset);
}

GameModeController& GameBehaviour::GameMode() const {
    return *GameController().progression;
}

PlayerController& GameBehaviour::Player() const {
    return *GameController().player;
}

PlayerGameSettings& GameBehaviour::PlayerGameSettings() const {
    return *GameController().playerGameSettings;
}

MediumCurrency& GameBehaviour::MediumCurrency() const {
    return GameController().currencies->MediumCurrency();
}

HardCurrency& GameBehaviour::HardCurrency() const {
    return GameController().currencies->HardCurrency();
}

CardSystem& GameBehaviour::CardSystem() const {
    return *GameController().cards;
}

CardAssetDatabaseQV27& GameBehaviour::CardDatabase() const {
    return *CardSystem().database;
}

CardCollectionController& GameBehaviour::CardCollection() const {
    return *CardSystem().collection;
}

CardsController& GameBehaviour::Cards() const {
    return *CardSystem().cardsController;
}

TeamSetupController& GameBehaviour::TeamSetupController() const {
    return *GameController().teamSetupController;
}

WorldController& GameBehaviour::World() const {
    return *GameController().gameplay->worldController;
}

InputSystem& GameBehaviour::InputSystem() const {
    return *World().input;
}

ProjectilesManager& GameBehaviour::ProjectileManager() const {
    return *World().projectiles;
}

EffectController& GameBehaviour::Effects() const {
    return *GameController().effects;
}

QuestSystem& GameBehaviour::Quests() const {
    return *GameController().quests;
}

LootboxController& GameBehaviour::Lootboxes() const {
    return *GameController().lootboxes;
}

ShopController& GameBehaviour::Shop() const {
    return *GameController().shop;
}

BattlePassController& GameBehaviour::BattlePass() const {
    return *GameController().battlePass;
}

GameAdController& GameBehaviour::GameAds() const {
    return *GameController().gameAds;
}

UIController& GameBehaviour::UI() const {
    return *GameController().uiController;
}

UIPageController& GameBehaviour::UIPages() const {
    return *UI().uiPages;
}

TutorialController& GameBehaviour::Tutorial() const {
    return *GameController().tutorial;
}

RateUsController& GameBehaviour::RateUs() const {
    return *GameController().rateUsController;
}

GameNotificationController& GameBehaviour::Notifications() const {
    return *GameController().notificationController;
}

AudioService& GameBehaviour::Audio() const {
    return GameController().Audio();
}

const AudioSettingsAsset& GameBehaviour::AudioSettings() const {
    return Audio().Settings();
}

bool GameBehaviour::HasInternet() const {
    return GameController().internetCheck->HasInternet();
}

// Both must hold, and the connection is not asked about while the store is still uninitialised.
bool GameBehaviour::CanPurchaseIap() const {
    return IAP().StoreService().IsInitialized() && HasInternet();
}
