// The number patterns of format.h.
#pragma once

#include <string>
#include <string_view>

struct Culture;

// `scientific` is the number as std::to_chars writes it in scientific or integer form, such as "-1.25e+02" or "125".
// Working on these digits, not on the binary value, is what makes 1.005 round to 1.01.
std::string FormatNumber(std::string_view scientific, std::string_view pattern, const Culture& culture);
