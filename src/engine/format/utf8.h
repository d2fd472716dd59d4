// Every std::string of the game is UTF-8. A malformed byte reads as the replacement character, so nothing here fails.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Utf8 {

inline constexpr char32_t replacement = 0xfffd;

// The character that starts at `offset`, which must lie inside the text and is moved past it.
char32_t Next(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::u16string ToUtf16(std::string_view text);

// In characters, not bytes.
std::size_t Length(std::string_view text);

} // namespace Utf8
