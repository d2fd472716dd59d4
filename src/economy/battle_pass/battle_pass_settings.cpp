/*
 * Checks the authored rewards as they are read and works out how long a season lasts.
 */
#include "economy/battle_pass/battle_pass_settings.h"

#include "engine/format/format.h"
#include "engine/records/data_file.h"

void MilestoneRewardsDefinition::AfterRead() const {
    for (const RewardType type : {freeReward.type, premiumReward.type}) {
        // Stops a bad reward at loading, before a season can copy it into its saved milestones.
        if (type == RewardType::Invalid || !HasEnumName(type)) throw RecordError("a reward has no valid type");
    }
}

BattlePassSettings BattlePassSettings::Authored() {
    return LoadDataFile<BattlePassSettings>("economy/battle_pass.json");
}

TimeSpan BattlePassSettings::SeasonLength(int milestoneCount) const {
    // The extra interval gives the last milestone time to be filled. Ten milestones with three
    // open at the start and a daily unlock make eight days, plus the added time.
    return TimeSpan(addedTimeAtEnd.ticks +
                    milestoneUnlockInterval.ticks * (milestoneCount - defaultUnlockedMilestones + 1));
}

std::string BattlePassSettings::ToString() const {
    return Format("The battle pass will last {0} days. A total of {1} unlocks will happen over a season.",
                  SeasonLength(MilestoneCount()).Days(), MilestoneCount() - defaultUnlockedMilestones + 1);
}

ArtSettings::BattlePassArtSettings ArtSettings::BattlePassArtSettings::Authored() {
    return LoadDataFile<BattlePassArtSettings>("economy/battle_pass_art.json");
}
