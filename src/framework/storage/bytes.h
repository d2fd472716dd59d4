// Bytes in a std::string, as the C libraries want them.
#pragma once

#include <string>
#include <string_view>

inline const unsigned char* InputBytes(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* OutputBytes(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}
