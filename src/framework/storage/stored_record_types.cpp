/*
 * Keeps two registries, one from a type's name to the check that reads it, one from a save key to
 * a type's name, and answers questions about stored entries from them. An entry is Base64 of XML,
 * so it is decoded first, and its type is taken from the root element. Registering must be
 * finished before the queries, since a clash can still withdraw a name.
 */
#include "framework/storage/stored_record_types.h"

#include <map>
#include <stdexcept>

#include "framework/storage/serialization_utility.h"

namespace StoredRecordTypes {

namespace {

// Filled before main and constant from then on. A name that two types share holds no check: neither can be told.
std::map<std::string, Check, std::less<>>& Checks() {
    // Built on the first call, since registrations run from initializers in several source files,
    // whose relative order the language leaves open.
    static std::map<std::string, Check, std::less<>> checks;
    return checks;
}

// Filled before main too; an empty type where two were registered.
std::map<std::string, std::string, std::less<>>& KeyTypes() {
    static std::map<std::string, std::string, std::less<>> types;
    return types;
}

} // namespace

void Register(std::string name, Check readsWhole) {
    const auto [place, isNew] = Checks().emplace(std::move(name), readsWhole);
    // Repeating a registration with the same check changes nothing. A differing one leaves null,
    // and a null entry stays null through later calls.
    if (!isNew && place->second != readsWhole) place->second = nullptr;
}

std::string RegisterKey(std::string key, std::string type) {
    const auto [place, isNew] = KeyTypes().emplace(key, type);
    if (!isNew && place->second != type) place->second.clear();
    return key;
}

std::optional<std::string> TypeAt(std::string_view key) {
    const auto type = KeyTypes().find(key);
    if (type == KeyTypes().end() || type->second.empty()) return std::nullopt;
    const auto check = Checks().find(type->second);
    return check != Checks().end() && check->second ? std::optional(type->second) : std::nullopt;
}

std::optional<std::string> TypeOf(std::string_view entry) {
    const std::optional<std::string> xml = SerializationUtility::FromStringBase64(entry);
    if (!xml || xml->empty()) return std::nullopt;
    std::string name = Records::XmlRootName(*xml);
    const auto check = Checks().find(name);
    return check != Checks().end() && check->second ? std::optional(std::move(name)) : std::nullopt;
}

bool ReadsWhole(std::string_view entry, const std::string& type, bool namesToo) {
    const auto check = Checks().find(type);
    // An unregistered type throws from outside the try below, whereas damaged or empty data only
    // answers false.
    if (check == Checks().end() || !check->second) throw std::logic_error("No stored record is named " + type);
    const std::optional<std::string> xml = SerializationUtility::FromStringBase64(entry);
    if (!xml || xml->empty()) return false;
    try {
        return check->second(*xml, namesToo);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace StoredRecordTypes
