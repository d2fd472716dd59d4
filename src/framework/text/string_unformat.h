// The reverse of formatting: recovers the arguments from a finished text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace StringUnformat {

// The values of {0}, {1} and so on, up to the first that the format lacks. Empty when the input does not fit.
std::vector<std::string> Unformat(std::string_view input, std::string_view formatString);

} // namespace StringUnformat
