// The authored default of a remote record, and its replacement by the fetched one.
#pragma once

#include "engine/records/data_file.h"
#include "framework/logging/dev_log.h"
#include "services/remote/remote_settings_interface.h"

template <std::derived_from<IRemoteConfig> T>
class BaseRemoteConfig {
public:
    // The default is "remote/<key>.json" among the data files, in the same shape as the remote text.
    BaseRemoteConfig() : data(LoadAuthored()) {}
    explicit BaseRemoteConfig(T authored) : data(std::move(authored)) {}

    // True only for a record read in this call. The text is read over the type's defaults, not over the authored ones.
    bool ReadRemoteSettings(IRemoteSettingsController* controller) {
        isNewData = false;
        if (!controller) {
            DevLog::Log(remoteSettingsLogCategory, "Remote controller is not present.");
            return false;
        }

        const std::string key = data.FieldName();
        std::optional<T> fetched;
        isNewData = controller->IsRemoteConfigDataNew(key) && controller->GetObjectValue(key, false, fetched);
        if (isNewData) data = std::move(*fetched);
        return isNewData;
    }

    bool IsNewData() const { return isNewData; }

    T data;

private:
    static T LoadAuthored() {
        const std::string file = "remote/" + T().FieldName() + ".json";
        T authored = LoadDataFile<T>(file);
        if (!authored.SanityCheck()) throw RecordError(file + ": the record fails its sanity check");
        return authored;
    }

    bool isNewData = false;
};

struct BaseRemoteDataContainer {
    static constexpr const char* SegmentFieldName = "segment";

    // For a player whom the remote configuration puts in none.
    std::string segment = "NoSegment";
};
