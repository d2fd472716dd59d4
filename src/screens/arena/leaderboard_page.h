// The ranking of the arena event: every contestant in order with head, name and rating, the player's own row kept in
// view, the rewards of the leaderboard's bands and the time left. The same page takes the player's name first, while
// a hero beside it comments on what is typed.
#pragma once

#include <string>
#include <vector>

#include "engine/math/animation_curve.h"
#include "framework/values/min_max.h"
#include "screens/arena/input_username.h"
#include "screens/deals/daily_deals.h"
#include "ui/pages/ui_page.h"

class KitButton;
class RectTransform;
class ScrollView;
class Text;
class UI_Character;
class UI_CountdownTimer;
class UI_LeaderboardEntry;
struct LeaderBoardSpeechBubbleSettings;
struct Reward;
struct TextSettingsAsset;

// The scrolling ranking. Rows are made as they are needed and then only hidden.
class UI_Leaderboard : public GameBehaviour {
public:
    void Initialize(GameBehaviour& parent) override;
    void HandleUpdate() override;

    void UpdateData(bool animate);
    void UpdateData() { UpdateData(false); }
    void ResizeEntries(int count);
    void UpdatePlayerTrackerPosition();
    void FetchRequiredComponents();
    void ResetContentPosition();

    bool IsPinging() const { return ping.IsRunning(); }

    // Adds one row under the content and answers it.
    std::function<UI_LeaderboardEntry&(Node& content)> entryTemplate;
    Ref<RectTransform> content;
    Ref<ScrollView> scrollRect;
    Ref<RectTransform> scrollRectTransform;
    std::vector<Ref<UI_LeaderboardEntry>> entries;
    Ref<UI_LeaderboardEntry> playerEntry;
    Ref<UI_LeaderboardEntry> playerTracker;
    Ref<UI_InputUsername> username; // its accepted name refreshes the list
    float halfPlayerEntrySize = 0;
    float showLength = 1.5f; // seconds
    AnimationCurve pingToPlayerCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);

private:
    void OnScrolled(Vector2 position);
    void Refresh();
    Sequence SnapToTop();
    Sequence PingToPlayer();

    SequenceHandle snap;
    SequenceHandle ping;
};

// The reward entry with the band's colours on its texts.
class UI_OfferEntryLeaderboard : public UI_OfferEntry {
public:
    Ref<Text> infoText;
    Ref<Image> infoBackground;
    Ref<Text> amountText;
};

class UI_LeaderboardReward : public GameBehaviour {
public:
    void UpdateVisuals(const Reward& reward, int bandIndex, MinMaxInt positions);

    Ref<UI_OfferEntryLeaderboard> offer;
    Ref<Text> ranks;
};

class UI_LeaderboardRewards : public GameBehaviour {
public:
    void UpdateRewards();

    std::vector<Ref<UI_LeaderboardReward>> rewards;
};

class UI_LeaderboardSpeechBubble : public GameBehaviour {
public:
    using GameBehaviour::Initialize;
    void Initialize(const TextSettingsAsset& textSettings);
    void SetLeaderboardDefaultText();
    void SetUsernameDefaultText();
    void SetUsernameTooShortText();
    void SetUsernameTooLongText();
    void SetUsernameInappropriateText(const std::string& username);

    Ref<Text> text;
    const LeaderBoardSpeechBubbleSettings* settings = nullptr;

private:
    // Logs the lack.
    bool HasSettings() const;
    void Say(const std::string LeaderBoardSpeechBubbleSettings::*line);
};

class UIPage_Leaderboard : public UIPage {
public:
    void RequestPage() override;
    void Close() override;
    void HandleUpdate() override;

    // The next request shows the name view, with its avatar button, even to a player who has a name.
    void ForceShowAvatar() { forceShowAvatars = true; }
    void GoToLeaderboards();
    void GoToUsername();
    void OnUsernameInputType(UsernameInputType type);
    void VisualizeWrongName();
    void StopWrongName();

    bool IsShowingWrongName() const { return wrongName.IsRunning(); }

    Ref<UI_LeaderboardSpeechBubble> speechBubble;
    Ref<KitButton> closeButton;
    Ref<UI_InputUsername> username;
    Ref<UI_Leaderboard> leaderboard;
    Ref<UI_Character> uiCharacter;
    Ref<UI_LeaderboardRewards> rewards;
    Ref<UI_CountdownTimer> eventEndTime;
    AnimatorParameter animUsername = "Username";
    AnimatorParameter animLeaderboard = "Leaderboard";
    AnimatorParameter animWrongName = "WrongName";
    float stunLength = 0.5f; // seconds
    bool setUsernameSpeechBubbleToDefaultAfterWrongName = false;
    bool forceShowAvatars = false;

private:
    void OnInitialize() override;
    void ClickClose();
    void ShowHeldBackClose();
    void ShowHero();
    Sequence WrongName();

    SequenceHandle wrongName;
};

UIPage_Leaderboard& BuildLeaderboardPage(Node& node);
