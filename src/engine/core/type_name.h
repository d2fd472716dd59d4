// The names of C++ types, for messages.
#pragma once

#include <string>
#include <typeinfo>

std::string Demangle(const char* mangledName);

inline std::string TypeName(const std::type_info& type) {
    return Demangle(type.name());
}
