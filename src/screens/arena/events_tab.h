// The arena tab of the main menu: the player's rank banner and rating, the energy and its refill, the hero roll, and
// the challenge of a rival, paid in energy or, up to a daily limit, in gems.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/time/date_time.h"
#include "game/run/level_ids.h"
#include "modes/arena/contestant.h"
#include "modes/arena/event_rank_type.h"
#include "ui/menu/menu_base.h"

class Animator;
class AnimatedNumber;
class Image;
class IntFillbar;
class KitButton;
class SetTextCore;
class Text;
class UI_CountdownTimer;
class UI_EnergyRVButton;
class UI_Events;
enum class Tone;

// One contestant of the leaderboard: place, head, name and rating.
class UI_LeaderboardEntry : public GameBehaviour {
public:
    struct RankColors {
        int position = 1;
        float textSize = 1;
    };

    using GameBehaviour::Initialize;
    void Initialize(GameBehaviour& parent, int rank, const EventMode::SimpleContestant& data);
    void SetUsername(const std::string& name);
    void UpdateLeagueReward(int rank);
    void UpdateColor(int rank);
    void UpdateAvatar(CardID id, bool defaultSkin);
    void UpdatePlayerAvatar();
    void HideLeagueReward();

    Ref<Node> avatarSocket;
    Ref<Text> rankText;
    Ref<Text> usernameText;
    Ref<Text> scoreText;
    Ref<Image> rankRewardIcon;
    Ref<Image> rankRewardGradient;
    std::vector<RankColors> colors;
    RankColors fallback;
    CardID loadedAvatar = CardID::INVALID;

private:
    bool isPlayer = false;
};

class UI_EventChallenge : public GameBehaviour {
public:
    using GameBehaviour::Initialize;
    void Initialize(UI_Events& parent);
    void UpdateInfo(int currentEnergy, bool isLocked);
    void OpenChallengeScreen();
    void ConfirmHCExpenditure();
    void AskForCurrency();

    Ref<KitButton> challengeButton;
    Ref<Node> inactive;
    Ref<Text> costText;
    Ref<Node> hardCurrencyIcon;
    Ref<Node> energyIcon;
    Color activeColor = Color::White();
    Color hardCurrencyColor = Color::Magenta();
    Color inactiveColor{1, 0, 0};

private:
    bool HasRolledUnits() const;
    Ref<UI_Events> parent;
};

class UI_EventEnergy : public GameBehaviour {
public:
    void Initialize(GameBehaviour& parent) override;
    void UpdateInfo(int current, int max, DateTime nextRecharge, bool isBlocked);
    void HandleUpdate() override;

    Ref<UI_CountdownTimer> countdown;
    Ref<IntFillbar> fillbar;
    Ref<Text> fillText;
    Color activeColor = Color::White();
    Color inactiveColor{1, 0, 0};
    Ref<Node> particleTarget;
    Ref<Node> extraEnergySparkles;
    Ref<Node> exclamationMark;
    Event<DateTime> onNextRecharge;
};

class UI_EventRollButton : public GameBehaviour {
public:
    using GameBehaviour::Initialize;
    void Initialize(UI_Events& parent);
    void UpdateInfo(bool canRoll, DateTime nextRoll, bool isBlocked);
    void HandleUpdate() override;

    Ref<KitButton> rollButton;
    Ref<Node> inactive;
    Ref<UI_CountdownTimer> countdown;
    Ref<Node> rollText;
    Event<DateTime> onNextRoll;

private:
    void Roll();
};

class UI_EventPlayerBannerLarge : public GameBehaviour {
public:
    void Initialize(GameBehaviour& parent) override;
    void UpdateInfo(DateTime eventEnd);
    void FadeIn();
    void FadeOut();
    void HandleUpdate() override;

    Ref<UI_CountdownTimer> countdown;
    Ref<Animator> animator;
    Event<DateTime> onEventEnd;
};

class UI_Events : public UI_MenuBase {
public:
    void Open() override;
    void Close() override;

    void UpdateUI();
    void UpdateRating(bool win);
    void UpdateRatingNoAnim();
    void UpdatePlayerAvatar();
    void UpdateAvatar(CardID id);
    void OpenLeaderboard();
    void OpenLeaderboardAvatars();

    // The large banner of a rank, under the socket.
    Template bannerTemplate;

    Ref<Animator> ratingAnimator;
    Ref<AnimatedNumber> rating;
    Ref<Text> ratingText;
    Ref<UI_EventRollButton> rollButton;
    Ref<UI_LeaderboardEntry> playerEntry;
    Ref<KitButton> playerEntryButton;
    Ref<UI_EventEnergy> energy;
    Ref<UI_EnergyRVButton> energyRVButton;
    Ref<Node> playerHeadSocket;
    Ref<UI_EventChallenge> challenge;
    Ref<Node> bannerSocket;
    Ref<UI_EventPlayerBannerLarge> currentBanner;
    Ref<KitButton> leaderboardButton;
    Ref<KitButton> avatarButton;

    LevelStateId eventIDlastUpdate = LevelStateId::None;
    int storedRating = -1;
    EventRankType lastRank = EventRankType::None;
    float energyFillbarDelay = 0;

protected:
    void OnInitialize() override;
    void HandleUpdateUi() override;

private:
    void OnMenuStateChanged(MenuState state);
    void UpdateBanner();
    void SpawnBanner(EventRankType rank);
    Sequence UpgradeBanner(Ref<UI_EventPlayerBannerLarge> oldBanner);
    Sequence FillEnergyLater(float delay);
    void FillEnergy();

    SequenceHandle bannerChange;
    Ref<UI_EventPlayerBannerLarge> oldBanner;
    // The head in the socket: a refresh that finds the same one does not load it again.
    CardID shownAvatar = CardID::INVALID;
    int shownSkin = -1;
    // A count of the rating that waits for the tab to show, true after a victory.
    std::optional<bool> pendingCount;
};

// Loads a hero's head into an emptied socket, and logs why not, under the category, for a card that is missing or no
// hero.
void LoadAvatarHead(const GameBehaviour& owner, Node& socket, CardID id, bool defaultSkin,
                    std::string_view category = "EventAvatar");

// A contestant's row on a plate of the tone; `right` is kept free at its end.
UI_LeaderboardEntry& BuildLeaderboardEntry(Node& parent, const Place& place, Tone tone, float right = 0);

// Fills a node that covers the screen behind the bottom bar.
UI_Events& BuildEvents(Node& node);
