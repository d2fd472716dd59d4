// The bases of every component of the game. The engine does not drive these: the root, or a controller that the root
// started, calls `Initialize` and `HandleUpdate`.
//
// Several shortcuts are named like their types, so inside a behaviour such a type is written `::GameSettings`.
#pragma once

#include "engine/events/event.h"
#include "framework/game_loop/abstract_game_behaviour.h"
#include "game/root/controllers.h"

class GameBehaviour;

class BaseGameBehaviour : public AbstractGameBehaviour {
public:
    virtual void Initialize(GameBehaviour& parent);
    virtual void Initialize(::GameController& controller);
    virtual void HandleUpdate() {}

    bool IsNotRunning() const override;
    BaseSaveController& Preferences() const override;
    BaseSaveController& SaveGame() const override;

    // Some controllers are used before their turn to be initialised; they get the scene's root.
    ::GameController& GameController() const;

    ::GameSettings& GameSettings() const;
    ::ArtSettings& ArtSettings() const;
    ::GameAnalytics& GameAnalytics() const;
    IAPManager& IAP() const;

protected:
    void OnInitialize() override {}

private:
    Ref<::GameController> gameController;
};

class GameBehaviour : public BaseGameBehaviour {
public:
    virtual float SquaredDistanceTo(const GameBehaviour& other) const;

    GameModeController& GameMode() const;
    PlayerController& Player() const;
    ::PlayerGameSettings& PlayerGameSettings() const;
    ::MediumCurrency& MediumCurrency() const;
    ::HardCurrency& HardCurrency() const;

    ::CardSystem& CardSystem() const;
    CardAssetDatabaseQV27& CardDatabase() const;
    CardCollectionController& CardCollection() const;
    CardsController& Cards() const;
    ::TeamSetupController& TeamSetupController() const;

    WorldController& World() const;
    ::InputSystem& InputSystem() const;
    ProjectilesManager& ProjectileManager() const;
    EffectController& Effects() const;

    QuestSystem& Quests() const;
    LootboxController& Lootboxes() const;
    ShopController& Shop() const;
    BattlePassController& BattlePass() const;
    GameAdController& GameAds() const;

    UIController& UI() const;
    UIPageController& UIPages() const;
    TutorialController& Tutorial() const;
    RateUsController& RateUs() const;
    GameNotificationController& Notifications() const;

    AudioService& Audio() const;
    const AudioSettingsAsset& AudioSettings() const;

    bool HasInternet() const;
    bool CanPurchaseIap() const;
};
