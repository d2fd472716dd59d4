// The names of everything that hangs on the root. The folders of the game reach one another through the root, so its
// header and the behaviour bases declare these and include none of them.
#pragma once

struct ArtSettings;
struct AudioSettingsAsset;
struct GameSettings;

class AnnouncementController;
class AudioService;
class BattlePassController;
class Camera;
class CameraController;
class CardAssetDatabaseQV27;
class CardCollectionController;
class CardsController;
class CardSystem;
class CurrencyController;
class EffectController;
class GameAdController;
class GameAnalytics;
class GameController;
class GameModeController;
class GameNotificationController;
class GameplayController;
class HardCurrency;
class IAPManager;
class InputSystem;
class InternetCheck;
class LootboxController;
class MediumCurrency;
class OldAnalyticsData;
class PlayerController;
class PlayerGameSettings;
class ProjectilesManager;
class QuestionnaireController;
class QuestSystem;
class RateUsController;
class RemoteDataHandler;
class SaveSlots;
class ShopController;
class SurveyController;
class TeamSetupController;
class TutorialController;
class UIController;
class UIPageController;
class WorldController;
