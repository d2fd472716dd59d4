/*
 * Converts between UTF-8 bytes, whole characters and UTF-16 units. Next is the one decoder, and
 * Decode and Length call it until the offset reaches the end. Append is its counterpart for
 * writing, which Encode calls for each character. Both put the replacement character in place of a
 * surrogate or a value above 0x10ffff.
 */
#include "engine/format/utf8.h"

#include <array>
#include <bit>

namespace {

// By the number of continuation bytes: the smallest character that needs so many, and the marker of the first byte.
constexpr std::array<char32_t, 4> smallestCharacter{0, 0x80, 0x800, 0x10000};
constexpr std::array<char32_t, 4> leadMarker{0, 0xc0, 0xe0, 0xf0};

bool IsCharacter(char32_t value) {
    return value <= 0x10ffff && (value < 0xd800 || value > 0xdfff);
}

} // namespace

char32_t Utf8::Next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;
    // The leading one bits give the length: 0xe2 has three, so two bytes follow. A stray
    // continuation byte has one and gives 0, which is refused.
    const int continuations = std::countl_one(lead) - 1;
    if (continuations < 1 || continuations > 3) return replacement;

    char32_t character = lead & (0x3f >> continuations);
    for (int i = 0; i < continuations; ++i) {
        // The offset stays on the byte that doesn't fit, so 0xc3 0x41 reads as a replacement
        // followed by 'A'.
        if (offset == text.size() || (text[offset] & 0xc0) != 0x80) return replacement;
        character = character << 6 | (text[offset++] & 0x3f);
    }
    // The lower bound refuses overlong forms, such as 0xc0 0x80 for 0.
    return character >= smallestCharacter[continuations] && IsCharacter(character) ? character : replacement;
}

void Utf8::Append(std::string& text, char32_t character) {
    if (!IsCharacter(character)) character = replacement;
    // Entry 0 of the table is 0, which ends the search at the latest there. 0x20ac stops at 2 and
    // is written as 0xe2 0x82 0xac.
    int continuations = 3;
    while (character < smallestCharacter[continuations]) --continuations;
    text += static_cast<char>(leadMarker[continuations] | character >> 6 * continuations);
    while (continuations-- > 0) text += static_cast<char>(0x80 | (character >> 6 * continuations & 0x3f));
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) characters += Next(text, offset);
    return characters;
}

std::string Utf8::Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Append(text, character);
    return text;
}

std::u16string Utf8::ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : Decode(text)) {
        if (character < 0x10000) {
            units += static_cast<char16_t>(character);
        } else {
            // 0x1f600 becomes 0xd83d 0xde00. The lower half needs no subtraction, because the low
            // ten bits of 0x10000 are zero.
            units += static_cast<char16_t>(0xd800 + ((character - 0x10000) >> 10));
            units += static_cast<char16_t>(0xdc00 + (character & 0x3ff));
        }
    }
    return units;
}

std::size_t Utf8::Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size(); Next(text, offset)) ++length;
    return length;
}
