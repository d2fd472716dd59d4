// The types of the records that the save holds, known by the name that their XML gives them, so that the save can
// tell a record that reads whole from a damaged one before anything reads it. Each type registers itself before main:
//
//     static inline const bool isStoredRecord = StoredRecordTypes::Register<CurrencyState>();
//
// and so does each key under which the game keeps a record of one type, so that the save knows what the key must hold
// even where damage left no entry of that type there (a record of another type, or none):
//
//     static inline const std::string saveKey = StoredRecordTypes::RegisterKey<CurrencyState>("CurrencyManager");
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/records/type_of.h"
#include "engine/records/xml.h"

namespace StoredRecordTypes {

// Whether the XML holds a record of the type every value of which can be read; with `namesToo`, every name as well.
using Check = bool (*)(std::string_view xml, bool namesToo);

void Register(std::string name, Check readsWhole);

template <class Record>
bool Register() {
    Register(Records::TypeOf<Record>().Name(), [](std::string_view xml, bool namesToo) {
        Record record{};
        return ReadWholeXml(xml, record, namesToo);
    });
    return true;
}

// Answers the key. A key registered with two types holds neither: what it holds cannot be told.
std::string RegisterKey(std::string key, std::string type);

template <class Record>
std::string RegisterKey(std::string key) {
    Register<Record>();
    return RegisterKey(std::move(key), Records::TypeOf<Record>().Name());
}

// The registered type of the record that the game keeps under the key, if any.
std::optional<std::string> TypeAt(std::string_view key);

// The name of the registered type of which a stored entry, Base64 of its XML, holds a record; none for an entry that
// holds no such record, as a plain number or a damaged record.
std::optional<std::string> TypeOf(std::string_view entry);

// Whether the entry holds a record of the registered type whole; with `namesToo`, also no name that an enumeration
// lacks. Throws for a type that is not registered.
bool ReadsWhole(std::string_view entry, const std::string& type, bool namesToo = false);

} // namespace StoredRecordTypes
