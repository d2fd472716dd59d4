// The authored season of the battle pass, its perks and its looks.
#pragma once

#include <vector>

#include "economy/rewards/reward_definition.h"
#include "engine/render/sprite.h"
#include "framework/time/time_span_serializable.h"
#include "game/settings/art_settings.h"

struct MilestoneRewardsDefinition {
    RewardDefinition freeReward;
    RewardDefinition premiumReward;

    RECORD(MilestoneRewardsDefinition, freeReward, premiumReward);

    // A reward that cannot be paid would keep the season from ever ending.
    void AfterRead() const;
};

struct BattlePassSettings {
    int defaultUnlockedMilestones = 3;
    int requiredExperiencePerMilestone = 200;
    std::vector<MilestoneRewardsDefinition> milestones;
    int lockedQuestsCount = 1;       // quest slots that only the perks open
    float eventEnergyMultiplier = 2; // on the arena's maximum, as a perk
    int experiencePerQuest = 25;
    TimeSpanSerializable milestoneUnlockInterval;
    TimeSpanSerializable addedTimeAtEnd;
    float increasedSpeed = 2; // of battles, as a perk

    RECORD(BattlePassSettings, defaultUnlockedMilestones, requiredExperiencePerMilestone, milestones, lockedQuestsCount,
           eventEnergyMultiplier, experiencePerQuest, milestoneUnlockInterval, addedTimeAtEnd, increasedSpeed);

    static BattlePassSettings Authored();

    int MilestoneCount() const { return static_cast<int>(milestones.size()); }
    TimeSpan SeasonLength(int milestoneCount) const;
    std::string ToString() const;
};

struct ArtSettings::BattlePassArtSettings {
    Sprite battlePassExperienceIcon;
    float claimParticleLength = 1.5f; // seconds

    RECORD(BattlePassArtSettings, battlePassExperienceIcon, claimParticleLength);

    static BattlePassArtSettings Authored();
};
