// Conversion between UTF-8 and code points.
#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

inline constexpr char32_t replacementCharacter = 0xfffd;

// Each malformed sequence becomes one replacement character.
std::u32string Decode(std::string_view text);

std::string Encode(std::u32string_view text);

} // namespace Utf8
