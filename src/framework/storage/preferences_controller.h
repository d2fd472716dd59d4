// The device's preferences as a save controller, in the clear. It has no state of its own.
#pragma once

#include <filesystem>
#include <optional>

#include "framework/storage/base_save_controller.h"
#include "platform/preference_store.h"

class PreferencesController final : public BaseSaveController {
public:
    void Initialize() override {}
    // A failed write is logged and answers false; the failure of an earlier write is logged, and answers true once the
    // changes are handed over all the same.
    bool Save() override;
    // Every preference of the application, the secure storage's slots included.
    void DeleteAll() override;
    void DeleteKey(std::string_view key) override;

    bool HasKey(std::string_view key) const override;
    float GetFloat(std::string_view key, float defaultValue = 0) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string defaultValue = {}) const override;

    void SetFloat(std::string_view key, float value) override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string value) override;

    // See PreferenceStore::IsLeftOut.
    bool IsLeftOut(std::string_view key) const;
    const PreferenceStore::Keys& LeftOut() const;
    // Logs what could not be read of the stored preferences, as errors; once. Answers whether there was any.
    bool LogReadProblems() const;

    // See PreferenceStore::CopyAside.
    std::optional<std::filesystem::path> CopyAside(const PreferenceStore::Keys& keys = {}) const;
    // See PreferenceStore::WriteFailure.
    std::optional<std::string> WriteFailure() const;
};
