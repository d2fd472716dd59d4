// The queue of boxes that the player has earned and not yet claimed. The opening page grabs the front box, stores its
// roll here so that a restart shows the same cards, and consumes the box when the player claims it.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "economy/lootboxes/lootbox_id.h"
#include "economy/lootboxes/lootbox_type.h"
#include "framework/storage/serializable_dictionary.h"
#include "game/cards/card_sets.h"
#include "game/root/persisted_game_behaviour.h"
#include "game/settings/game_settings.h"

class Sprite;
struct LootboxDefinition;

struct LootboxParameter {
    std::string lootboxName;
    bool isStorePurchase = false;

    RECORD(LootboxParameter, lootboxName, isStorePurchase);
};

struct LootBoxResult {
    using Drops = std::vector<DropResult>;

    Drops resultRegular;
    Drops resultPremium;
    Drops resultRV;

    RECORD(LootBoxResult, resultRegular, resultPremium, resultRV);

    Drops AllResults() const;
    static void Replace(CardID oldId, CardID newId, Drops& drops);
};

struct LootboxesState {
    using LootboxCounter = SerializableDictionary<LootboxType, int>;

    LootboxCounter boxesOpenend;
    std::vector<LootboxParameter> Lootboxes; // the next one first
    std::vector<std::string> invalidBoxes;
    std::vector<std::string> corruptedBoxes;
    std::optional<LootBoxResult> openingResult; // of the front box

    RECORD(LootboxesState, boxesOpenend, Lootboxes, invalidBoxes, corruptedBoxes, openingResult);
};

// Who holds the opening of boxes back. Each lifts only its own hold, so one that ends early cannot open boxes under
// another's feet. Scripted is a player driven by a script, which keeps boxes waiting to look at what lies beneath.
enum class LootboxHolder { Offer, BattlePass, Scripted };

class LootboxController : public PersistedGameBehaviour<LootboxesState> {
public:
    static constexpr const char* SAVE_Lootboxes = "Lootboxes";

    static inline const std::string saveKey = RecordKey(SAVE_Lootboxes);

    std::string PersistedFieldName() const override { return saveKey; }
    void HandleUpdate() override;

    // Replaces the cards of a stored result that no longer exist.
    void PostInitialize();

    ::GameSettings::LootboxSettings& Data() const;

    void AddLootboxID(LootboxID add, bool isStorePurchase) { AddLootboxName(EnumName(add), isStorePurchase); }
    void AddLootboxName(std::string name, bool isStorePurchase) { AddLootbox({std::move(name), isStorePurchase}); }
    void AddLootbox(LootboxParameter lootboxParameter);
    int LootboxQueueCount() const { return static_cast<int>(State().Lootboxes.size()); }
    bool HasLootboxToOpen() const { return !State().Lootboxes.empty(); }

    // The front box, which stays in the queue. One with an unknown name is dropped, and the answer is none.
    LootboxDefinition* GrabLootbox();

    // Rolls the box and reports that to analytics. It grants and stores nothing.
    LootBoxResult OpenLootbox(const LootboxDefinition& boxDefinition);
    const std::optional<LootBoxResult>& OpeningResult() const { return State().openingResult; }
    void SetOpeningResult(std::optional<LootBoxResult> result) { Edit().openingResult = std::move(result); }

    // Takes the first such box out of the queue, and counts it.
    bool ConsumeLootbox(const LootboxDefinition& chestToOpen);
    void MarkCorruptedBox(const LootboxDefinition& box);

    int GetBoxCount(LootboxType boxType) const;
    int TotalBoxesOpened() const;

    // Empty for an unknown box.
    Sprite GetLootboxIcon(LootboxID id) const;

    // Opening waits while any holder holds it. Holding twice is one hold.
    void DelayOpening(LootboxHolder holder, bool delay);
    bool IsOpeningDelayed() const { return !delayOpening.empty(); }

private:
    void OnInitialize() override;
    void ReportStorePurchase(const LootboxDefinition& box, const LootBoxResult::Drops& regular) const;
    void ReimburseExcessCopies(LootBoxResult& result) const;

    std::set<LootboxHolder> delayOpening;
};
