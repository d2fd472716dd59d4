// A store of numbers, texts and records by key. Changes last once it is saved.
#pragma once

#include <string>
#include <string_view>

#include "framework/storage/serialization_utility.h"

class BaseSaveController {
public:
    virtual ~BaseSaveController() = default;

    virtual void Initialize() = 0;
    // Answers whether anything was written.
    virtual bool Save() = 0;
    virtual void DeleteAll() = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string defaultValue = {}) const = 0;
    bool GetBool(std::string_view key, bool defaultValue = false) const;

    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string value) = 0;
    void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

    // Answers the new count.
    int IncrementCounter(std::string_view counter, int defaultValue = 0);

    // Told by the reader of the entry under the key that it cannot read it, before it starts that part anew: a store
    // that writes its saves over older records keeps what it holds first.
    virtual void KeepUnreadable(std::string_view key) { static_cast<void>(key); }

    // A missing or unreadable entry gives the default. To tell that case, ask for an optional or a pointer.
    template <class T>
    T GetObject(std::string_view key, T defaultValue = T()) const {
        return SerializationUtility::DeserializeFromBase64(GetString(key), std::move(defaultValue));
    }

    // A record that cannot be encoded is logged, and leaves the previous entry in place.
    template <class T>
    void SetObject(std::string_view key, const T& object) {
        std::string text = SerializationUtility::SerializeToBase64(object);
        if (!text.empty()) SetString(key, std::move(text));
    }
};
