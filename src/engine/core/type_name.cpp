#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

std::string Demangle(const char* mangledName) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangledName, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangledName;
}
