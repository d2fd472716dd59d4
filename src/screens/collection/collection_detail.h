// One hero of the collection: the figure, its numbers and upgrade, or what it takes to unlock it, and for legendary
// heroes the bonus that they give the team.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "game/cards/card_settings.h"
#include "screens/widgets/ui_character.h"
#include "ui/pages/ui_page.h"

class Image;
class SetTextCore;
class SmartButton;
class Text;
class TraitDisplay;
class UIPage_CollectionDetail;
class UI_UnitSkins;
class UI_UnitStarVariants;
class UnitCard;
struct UnitAsset;

// BuildCollectionDetailPage wires the refs of this view; UpdateData then has to be called with a
// hero, since asset starts out null.
class UI_UnitPreview : public GameBehaviour {
public:
    void UpdateData(const UnitAsset& unit);
    // Has the signature of the skin change event in UI_UnitSkins. That event fires while the
    // player is browsing, so the index may be that of a skin not owned.
    void OnCharacterSkinIndexChanged(int skinIndex);

    Ref<UI_Character> characterPreview;
    Ref<Node> typeSocket;
    Ref<Image> typeIcon;
    // The builder appends one glow per entry of Card::rarities, so the order here follows that
    // list.
    std::vector<Ref<Node>> glow; // common, rare, epic, legendary
    const UnitAsset* asset = nullptr;

private:
    void OnInitialize() override;
    Sequence ReloadFigure();
};

// What the statistics panel hands its parts.
struct UnitStatisticsData {
    UnitCard* card = nullptr;
    CardSettings::UpgradeCost upgradeCost;
    bool isMaxLevel = false;
};

class UI_UnitProgress : public GameBehaviour {
public:
    void UpdateData(const UnitStatisticsData& data);

    Ref<SetTextCore> levelText;
    Ref<SetTextCore> cardProgress;
    Ref<Image> progressFillbar;
};

// AddStat labels a row "Health" for any value other than Damage, so a third stat would need a
// label of its own there.
NAMED_ENUM(StatType, Damage = 0, Health = 1);

// UI_UnitUpgrade uses the nested UI_UnitStatistics::Data, which needs the panel defined in full
// first; the panel itself holds mere refs to these two, so announcing them is enough.
class UI_UnitUpgrade;
class UI_StatisticEntry;

class UI_UnitStatistics : public GameBehaviour {
public:
    using Data = UnitStatisticsData;

    void UpdateData(UnitCard* card);

    Ref<UI_UnitProgress> progress;
    Ref<UI_StatisticEntry> healthStat;
    Ref<UI_StatisticEntry> damageStat;
    Ref<TraitDisplay> trait;
    Ref<UI_UnitUpgrade> upgrade;
    Ref<Node> tutorialSocket;

private:
    void OnInitialize() override;
};

// The damage or health of a hero, and what the next level makes of it.
class UI_StatisticEntry : public GameBehaviour {
public:
    void UpdateData(const UnitStatisticsData& data);

    StatType type = StatType::Damage;
    Ref<SetTextCore> currentStat;
    Ref<SetTextCore> nextStat;
    Ref<Node> nextArrow;
};

class UI_UnitUpgrade : public GameBehaviour {
public:
    void UpdateData(const UI_UnitStatistics::Data& value);
    static std::string GetPriceString(std::int64_t amount);
    void OnClick();

    Ref<UI_UnitStatistics> controller;
    Ref<Node> maxLevel;
    Ref<SmartButton> upgradeButtonActive;
    Ref<Node> upgradeButtonInactive;
    Ref<SetTextCore> upgradePrice;
    Ref<SetTextCore> upgradeAmount;
    Ref<SetTextCore> upgradePriceInactive;
    Ref<SetTextCore> upgradeAmountInactive;
    // The same two labels as the outlets above, held as Text too, which gives direct access to the
    // label beside the outlet that fills in its format.
    Ref<Text> upgradePriceInactiveText;
    Ref<Text> upgradeAmountInactiveText;
    Color upgradePriceColor;
    Color upgradePriceUnavailableColor;
    Color upgradeAmountColor;
    Color upgradeAmountUnavailableColor;
    // A copy by value, but the card pointer inside it still points to the shared card.
    UI_UnitStatistics::Data data;

private:
    void OnInitialize() override;
    Sequence RefreshAfterSequence(CardID id);
};

class UI_UnitLegendaryBonus : public GameBehaviour {
public:
    void UpdateData(const UnitAsset& unit);

    Ref<Image> icon;
    Ref<SetTextCore> bonusText;
};

class UI_UnitUnlockCriteria : public GameBehaviour {
public:
    void UpdateData(const UnitAsset& unit);

    Ref<SetTextCore> worldText;
};

class UI_UnitLocked : public GameBehaviour {
public:
    void UpdateData(const UnitAsset& unit, UnitCard* unitCard);
    // A sequence that was cut off, by the page closing or otherwise, counts as over.
    bool IsBusy() const { return routine.IsRunning(); }

    Ref<UIPage_CollectionDetail> controller;
    Ref<UI_UnitUnlockCriteria> criteria;
    Ref<Animator> animator;
    // Must match the flag that ChainsMotion tests: false plays the unlocking, true brings the
    // chains back.
    AnimatorParameter lockedAnim = "IsLocked";
    float openLength = 1;
    float unlockLength = 1;
    SequenceHandle routine;
    UnitCard* card = nullptr;

private:
    void OnInitialize() override;
    // Taking the id by value keeps it in the coroutine's frame, apart from `card`, which can
    // change to another hero while the sequence waits.
    Sequence Unlock(CardID id);
};

class UIPage_CollectionDetail : public UIPage {
public:
    // Declaring this overload hides those of UIPage by C++ name lookup; the using line below
    // brings them back.
    void RequestPage(const UnitAsset& unit);
    using UIPage::RequestPage;

    void Close() override;
    void ForceClose();
    // UI_UnitSkins::Buy calls this just before it opens the shop.
    void CloseQuickly();
    void ShowLockedView(bool show);
    void SelfAssign(UIPageController& controller);

    // Asks lockedView alone; the star variants have an IsBusy of their own that is not counted
    // here.
    bool IsBusy() const { return lockedView->IsBusy(); }
    CardID CurrentlyViewing() const;

    Ref<SetTextCore> nameText;
    Ref<SetTextCore> rarityText;
    Ref<SmartButton> closeButton;
    Ref<UI_UnitSkins> skins;
    Ref<UI_UnitStarVariants> starVariants;
    Ref<UI_UnitStatistics> statistics;
    Ref<UI_UnitPreview> preview;
    Ref<UI_UnitLegendaryBonus> bonus;
    Ref<UI_UnitLocked> lockedView;
    // The builder leaves this list, the next one and backgroundSecondaryElement unfilled, so code
    // that tints them has to cope with empty lists and an unset ref.
    std::vector<Ref<Image>> rarityPrimaryElements;
    std::vector<Ref<Image>> raritySecondaryElements;
    Ref<Image> backgroundElement;
    Ref<Image> backgroundSecondaryElement;
    std::vector<Ref<Text>> rarityTexts;
    const UnitAsset* asset = nullptr;

private:
    void OnInitialize() override;
};

UIPage_CollectionDetail& BuildCollectionDetailPage(Node& node);
