/*
 * Unpacks a masked key text into an AES key and IV, and runs whole byte strings through OpenSSL.
 * LoadData decodes the text, lifts the XOR mask, splits the result and keeps the pair only when
 * its lengths suit AES. Encrypt and Decrypt are static and share one routine: a loaded key takes
 * effect only when the caller passes them the pointer from Encryption().
 */
#include "framework/storage/aes_encryption.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "engine/format/strings.h"
#include "framework/storage/bytes.h"
#include "framework/storage/serialization_utility.h"

using SerializationUtility::FromStringBase64;

namespace {

// An AES block has 16 bytes whatever the key's length, and CBC needs an IV of exactly one block.
constexpr std::size_t blockSize = 16;

// Null when the lengths do not suit AES.
const EVP_CIPHER* AlgorithmFor(const Cipher& cipher) {
    if (cipher.iv.size() != blockSize) return nullptr;
    switch (cipher.key.size()) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            return nullptr;
    }
}

std::string Transform(std::string_view input, const Cipher* cipher, bool encrypt) {
    if (!cipher) return std::string(input);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes encrypt to 32 and 16
    // bytes also to 32, within buffers of 36 and 32.
    std::string output(input.size() + blockSize, '\0');
    int length = 0;
    int lastLength = 0;
    // The steps must run in this order, and the first failure skips the rest. The final step
    // writes behind the `length` bytes already there. When decrypting, it also checks the padding,
    // which a wrong key usually breaks, though not in every case.
    const bool succeeded = context &&
                           EVP_CipherInit_ex(context.get(), AlgorithmFor(*cipher), nullptr, InputBytes(cipher->key),
                                             InputBytes(cipher->iv), encrypt) &&
                           EVP_CipherUpdate(context.get(), OutputBytes(output), &length, InputBytes(input),
                                            static_cast<int>(input.size())) &&
                           EVP_CipherFinal_ex(context.get(), OutputBytes(output) + length, &lastLength);
    if (!succeeded) throw std::runtime_error("the key does not fit the data");
    output.resize(length + lastLength);
    return output;
}

} // namespace

bool AESEncryption::LoadData(std::string_view key, std::string_view unique) {
    const std::optional<std::string> masked = FromStringBase64(key);
    // XorKeyBytes takes a remainder by the length of `unique`, so an empty one has to be ruled out
    // first.
    encryption = masked && !unique.empty() ? GetRijndaelKey(XorKeyBytes(*masked, unique)) : std::nullopt;
    return encryption.has_value();
}

std::string AESEncryption::Encrypt(std::string_view bytes, const Cipher* cipher) {
    return Transform(bytes, cipher, true);
}

std::string AESEncryption::Decrypt(std::string_view bytes, const Cipher* cipher) {
    return Transform(bytes, cipher, false);
}

std::string AESEncryption::XorKeyBytes(std::string key, std::string_view unique) {
    // XOR undoes itself, so the same call masks and unmasks. With a `unique` of 3 bytes, key byte
    // 4 meets unique[1].
    for (std::size_t i = 0; i < key.size(); ++i) key[i] ^= unique[i % unique.size()];
    return key;
}

std::optional<Cipher> AESEncryption::GetRijndaelKey(std::string_view unmasked) {
    const auto parts = Strings::Split(unmasked, '|');
    // Base64 has no '|' in its alphabet, so the separator cannot occur inside a part. Parts after
    // the second are ignored.
    if (parts.size() < 2) return std::nullopt;
    // A part that does not decode becomes empty, a length that AlgorithmFor turns down.
    Cipher cipher{FromStringBase64(parts[0]).value_or(""), FromStringBase64(parts[1]).value_or("")};
    return AlgorithmFor(cipher) ? std::optional(cipher) : std::nullopt;
}
