// gzip, on whole buffers. Failures throw std::runtime_error.
#pragma once

#include <string>
#include <string_view>

namespace ZipUtility {

// At the best compression, with `comment` in the header.
std::string ZipBytes(std::string_view bytes, std::string comment);

// Refuses what would unpack to more than any save needs.
std::string UnzipBytes(std::string_view zipped);

} // namespace ZipUtility
