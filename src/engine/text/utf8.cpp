/*
 * Decoding takes one character at a time off the front of the view; encoding writes a first byte
 * and then its continuation bytes. Both rely on the same table of smallest code points, and
 * anything that is not a character becomes the replacement character.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>

namespace {

// Indexed by the number of bytes that follow the first.
constexpr std::array<char32_t, 4> smallestCodePoint{0, 0x80, 0x800, 0x10000};
constexpr std::array<char32_t, 4> firstByteMark{0, 0xc0, 0xe0, 0xf0};

bool IsCharacter(char32_t code) {
    return code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
}

char32_t TakeCharacter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(first);
    if (length == 0) return first;
    if (length == 1 || length > 4) return Utf8::replacementCharacter;

    char32_t code = first & (0x7f >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that breaks a sequence stays in the view and starts the next character: 0xe2
        // 0x41 gives a replacement and then "A".
        if (text.empty() || (text.front() & 0xc0) != 0x80) return Utf8::replacementCharacter;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    // Overlong forms are refused here: 0xc0 0x80 decodes to 0, below the 0x80 where two bytes
    // begin.
    return code >= smallestCodePoint[length - 1] && IsCharacter(code) ? code : Utf8::replacementCharacter;
}

} // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string result;
    while (!text.empty()) result += TakeCharacter(text);
    return result;
}

std::string Utf8::Encode(std::u32string_view text) {
    std::string result;
    for (char32_t code : text) {
        if (!IsCharacter(code)) code = replacementCharacter;
        int following = 3;
        while (code < smallestCodePoint[following]) --following;
        result += static_cast<char>(firstByteMark[following] | code >> 6 * following);
        while (following-- > 0) result += static_cast<char>(0x80 | (code >> 6 * following & 0x3f));
    }
    return result;
}
