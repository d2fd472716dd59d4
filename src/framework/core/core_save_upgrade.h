// Converts the save that early versions kept as JSON in a plain preference, once for each installation.
#pragma once

#include "framework/core/core.h"

class CoreSaveUpgrade_4_0_0 : public CoreInitializedEventListener {
public:
    void OnInitialize(Core& core) override;

private:
    void HandleSaveGameMigration();
    // Answers whether the preference held anything.
    bool ConvertFromJSONStringDictionary(std::string_view key);

    SaveGameManager* saveGameManager = nullptr;
};
