// The save's cipher: AES in CBC mode with PKCS#7 padding. Its key ships with the game, so it keeps a save from casual
// editing and is no protection for secrets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct Cipher {
    std::string key; // 16, 24 or 32 bytes
    std::string iv;  // 16 bytes
};

class AESEncryption {
public:
    // `key` is Base64(XorKeyBytes(Base64(AES key) + "|" + Base64(IV), unique)). Anything else leaves no cipher.
    bool LoadData(std::string_view key, std::string_view unique);

    const Cipher* Encryption() const { return encryption ? &*encryption : nullptr; }

    // Without a cipher the bytes stay as they are. Failures throw std::runtime_error.
    static std::string Encrypt(std::string_view bytes, const Cipher* cipher);
    static std::string Decrypt(std::string_view bytes, const Cipher* cipher);

    // `unique` repeats, and must not be empty.
    static std::string XorKeyBytes(std::string key, std::string_view unique);
    static std::optional<Cipher> GetRijndaelKey(std::string_view unmasked);

private:
    std::optional<Cipher> encryption;
};
