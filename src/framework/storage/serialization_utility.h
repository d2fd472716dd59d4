// From a record to stored bytes and back: XML, then gzip and AES when asked for, then Base64 for text. Bytes are held
// in a std::string.
//
// A record that cannot be encoded is logged and gives nothing. What cannot be decoded silently gives the default value.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/records/record.h"

struct Cipher;

namespace SerializationUtility {

std::string ToStringBase64(std::string_view bytes);
// Nothing for a text that is not Base64.
std::optional<std::string> FromStringBase64(std::string_view text);

std::string GetMD5(std::string_view bytes);
std::string GetMD5asBase64(std::string_view bytes);

// The work of the templates below.
std::string Encode(Records::Value value, bool compress, const Cipher* encryption);
bool Decode(std::string_view bytes, Records::Value value, bool compressed, const Cipher* encryption);
std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

template <class T>
std::string SerializeToByteArray(const T& object, bool compress = false, const Cipher* encryption = nullptr) {
    return Encode(Records::Erase(object), compress, encryption);
}

template <class T>
std::string SerializeToBase64(const T& object, bool compress = false, const Cipher* encryption = nullptr) {
    return ToStringBase64(SerializeToByteArray(object, compress, encryption));
}

// Answers false, leaving the file as it was, when the record cannot be encoded. Throws when it cannot be written.
template <class T>
bool SerializeToFile(const T& object, const std::filesystem::path& file, bool compress = false,
                     const Cipher* encryption = nullptr) {
    const std::string bytes = SerializeToByteArray(object, compress, encryption);
    if (!bytes.empty()) WriteFile(file, bytes);
    return !bytes.empty();
}

template <class T>
T DeserializeFromByteArray(std::string_view bytes, T defaultValue = T(), bool compressed = false,
                           const Cipher* encryption = nullptr) {
    T object{};
    if (Decode(bytes, Records::Erase(object), compressed, encryption)) return object;
    return defaultValue;
}

template <class T>
T DeserializeFromBase64(std::string_view text, T defaultValue = T(), bool compressed = false,
                        const Cipher* encryption = nullptr) {
    return DeserializeFromByteArray(FromStringBase64(text).value_or(""), std::move(defaultValue), compressed,
                                    encryption);
}

// Throws when the file cannot be read.
template <class T>
std::optional<T> DeserializeFromFile(const std::filesystem::path& file, bool compressed = false,
                                     const Cipher* encryption = nullptr) {
    return DeserializeFromByteArray<std::optional<T>>(ReadFile(file), {}, compressed, encryption);
}

} // namespace SerializationUtility
