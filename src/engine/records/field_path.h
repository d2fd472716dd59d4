// Where in a record a reader or writer stands, so that an error can say so. It also bounds the nesting, which hostile
// text or a cycle of pointers would otherwise drive until the stack overflows.
#pragma once

#include <string>
#include <string_view>

#include "engine/records/value_type.h"

namespace Records {

inline constexpr int maxDepth = 64;

class FieldPath {
public:
    // Runs `step` one level down. An exception leaves it as a RecordError such as "worlds[2].theme: ...".
    void Within(std::string_view field, Callback<> step);
    void Within(std::size_t index, Callback<> step);

    // As in "worlds[2].theme".
    const std::string& Current() const { return path; }

private:
    void Descend(std::string_view segment, Callback<> step);

    std::string path;
    int depth = 0;
};

} // namespace Records
