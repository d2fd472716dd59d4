// What the game sees of the remote settings: one fetch in a session, and then records and texts by key.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/records/json.h"

// A block of remotely tunable settings. Its defaults are the values that a remote text may leave out.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    // The remote key.
    virtual std::string FieldName() const = 0;
    // Whether the values are usable.
    virtual bool SanityCheck() const = 0;
};

NAMED_ENUM(FailureReason, Invalid, Throttled, Error, TimedOut);

class IRemoteSettingsController {
public:
    using OnSuccess = std::function<void()>;
    using OnFailure = std::function<void(FailureReason)>;

    virtual ~IRemoteSettingsController() = default;

    virtual bool IsInitialized() const = 0;

    // An accepted request calls exactly one of the two. It is refused, and calls neither, before initialisation, while
    // another is under way, and after one has completed.
    virtual void RequestRemoteSettings(OnSuccess onSuccess, OnFailure onFailure) = 0;

    // Reads the key's text over a copy of `record`, or over a new T. Only a result that passes its sanity check
    // replaces `record`. Never throws.
    template <std::derived_from<IRemoteConfig> T>
    bool GetObjectValue(const std::string& key, bool allowNull, std::optional<T>& record) {
        std::optional<T> working;
        const bool accepted = ReadRecord(key, allowNull, [&](const std::string& text) -> const IRemoteConfig* {
            if (text.empty()) return nullptr;
            working = record ? DeepCopy(*record) : T{};
            ReadJson(text, working);
            return working ? &*working : nullptr;
        });
        if (accepted) record = std::move(working);
        return accepted;
    }

    // A text is new until one typed read has accepted it.
    virtual bool IsRemoteConfigDataNew(const std::string& key) const = 0;

    // Empty for a key without a value.
    virtual std::string GetStringValue(const std::string& key) const = 0;

protected:
    using RecordReader = std::function<const IRemoteConfig*(const std::string& text)>;

    // Answers whether what `read` made of the key's text is to be kept.
    virtual bool ReadRecord(const std::string& key, bool allowNull, const RecordReader& read) = 0;
};

inline constexpr std::string_view remoteSettingsLogCategory = "RemoteSettings";
