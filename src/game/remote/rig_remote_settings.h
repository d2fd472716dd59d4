// The remote record that says how often a hero roll is three of a kind.
#pragma once

#include "services/remote/remote_config.h"

struct RigRemoteSettingsData : IRemoteConfig {
    float baseDuplicateChance = 0;
    float duplicateChanceIncrease = 0;
    bool lockDuplicates = false;
    RECORD(RigRemoteSettingsData, baseDuplicateChance, duplicateChanceIncrease, lockDuplicates);

    std::string FieldName() const override { return "rig_settings"; }
    bool SanityCheck() const override { return baseDuplicateChance >= 0 && duplicateChanceIncrease >= 0; }
};

using RigRemoteSettings = BaseRemoteConfig<RigRemoteSettingsData>;
