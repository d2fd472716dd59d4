// Preferences kept as one flat JSON object in the data folder's preferences.json.
#pragma once

#include <filesystem>

#include "platform/preference_store.h"

class PreferencesFile : public PreferenceStore {
public:
    // A file that cannot be understood is set aside under another name, and the preferences start empty. Throws
    // std::runtime_error when it cannot even be set aside.
    explicit PreferencesFile(const std::filesystem::path& dataFolder);

    std::optional<std::filesystem::path> CopyAside() const override;

protected:
    void Store(const Table& table) override;

private:
    std::filesystem::path file;
};
