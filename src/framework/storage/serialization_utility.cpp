/*
 * Turns records into stored bytes and back for the templates of the header. Encode writes XML,
 * zips it if asked, then hands it to the AES step; Decode undoes these in reverse, so both sides
 * must agree on compression and cipher. Both catch exceptions: failed encoding yields an empty
 * string and failed decoding yields false, while the file functions let errors reach the caller.
 */
#include "framework/storage/serialization_utility.h"

#include <openssl/evp.h>

#include "engine/format/strings.h"
#include "engine/records/xml.h"
#include "framework/logging/dev_log.h"
#include "framework/storage/aes_encryption.h"
#include "framework/storage/bytes.h"
#include "framework/storage/zip_utility.h"
#include "platform/files.h"

namespace SerializationUtility {

std::string ToStringBase64(std::string_view bytes) {
    std::string text(bytes.size() / 3 * 4 + 5, '\0'); // a last group and a terminator
    text.resize(EVP_EncodeBlock(OutputBytes(text), InputBytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromStringBase64(std::string_view text) {
    text = Strings::Trim(text);
    if (text.empty()) return "";
    // OpenSSL takes '=' anywhere for a zero, and counts the padding as data.
    const std::string_view padding = text.substr(std::min(text.find('='), text.size()));
    // Accepts no "=", or one or two at the very end; "QQ=A" is refused here because its tail is
    // "=A".
    if (!std::string_view("==").starts_with(padding)) return std::nullopt;
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(OutputBytes(bytes), InputBytes(text), static_cast<int>(text.size()));
    // A decoder error is negative, so it is below any padding count. For "QQ==" the decoder
    // reports 3 bytes, and taking off 2 for the padding leaves 1.
    if (length < std::ssize(padding)) return std::nullopt;
    bytes.resize(length - padding.size());
    return bytes;
}

std::string GetMD5(std::string_view bytes) {
    std::string digest(16, '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), OutputBytes(digest), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    return digest;
}

std::string GetMD5asBase64(std::string_view bytes) {
    return ToStringBase64(GetMD5(bytes));
}

std::string Encode(Records::Value value, bool compress, const Cipher* encryption) {
    try {
        std::string bytes = Records::WriteXml(value);
        // The digest is taken of the XML before `bytes` is overwritten, and travels as the gzip
        // comment. Zipping comes before encryption because encrypted bytes hardly shrink.
        if (compress) bytes = ZipUtility::ZipBytes(bytes, GetMD5asBase64(bytes));
        return AESEncryption::Encrypt(bytes, encryption);
    } catch (const std::exception& error) {
        DevLog::LogError("Serialization", "Error on Serialization: {0}", error.what());
        return {};
    }
}

bool Decode(std::string_view bytes, Records::Value value, bool compressed, const Cipher* encryption) {
    if (bytes.empty()) return false;
    try {
        const std::string plain = AESEncryption::Decrypt(bytes, encryption);
        return Records::ReadXml(compressed ? ZipUtility::UnzipBytes(plain) : plain, value);
    } catch (const std::exception&) {
        return false;
    }
}

std::string ReadFile(const std::filesystem::path& file) {
    std::optional<std::string> bytes = Files::Read(file);
    if (!bytes) throw std::runtime_error(file.string() + " cannot be read");
    return std::move(*bytes);
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    Files::Replace(file, bytes);
}

} // namespace SerializationUtility
