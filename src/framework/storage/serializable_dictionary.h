// The dictionaries of the save and of authored data.
#pragma once

#include "engine/records/record.h"

void LogDictionaryXmlError(bool isWriting, const std::string& message);
[[noreturn]] void ThrowUnevenDictionaryLists(std::size_t keyCount, std::size_t valueCount);

// A bad item of its XML, such as one with a key that came before, is logged and left out; the other items, those after
// it too, and the record around it are kept. A derived type with a RECORD of its own has those fields written after the
// items.
template <class Key, class Value>
class SerializableDictionary : public OrderedDictionary<Key, Value> {
public:
    using OrderedDictionary<Key, Value>::OrderedDictionary;

    void OnXmlError(bool isWriting, const std::string& message) const { LogDictionaryXmlError(isWriting, message); }
};

// Authored as two lists of equal length: {"keys": [...], "values": [...]}.
template <class Key, class Value>
class SerializableAssetDictionary : public OrderedDictionary<Key, Value> {
public:
    using OrderedDictionary<Key, Value>::OrderedDictionary;

    struct Lists {
        std::vector<Key> keys;
        std::vector<Value> values;
        RECORD(Lists, keys, values);
    };

    Lists ToStored() const {
        Lists lists{this->Keys(), {}};
        for (const auto& entry : *this) lists.values.push_back(DeepCopy(entry.second));
        return lists;
    }

    void FromStored(Lists lists) {
        this->clear();
        if (lists.keys.size() != lists.values.size())
            ThrowUnevenDictionaryLists(lists.keys.size(), lists.values.size());
        for (std::size_t i = 0; i < lists.keys.size(); ++i) this->Add(lists.keys[i], std::move(lists.values[i]));
    }
};
