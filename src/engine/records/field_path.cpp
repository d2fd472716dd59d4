#include "engine/records/field_path.h"

#include <fmt/format.h>

namespace Records {

namespace {

// Errors whose messages already name their place. A name that an enumeration lacks stays one, as a reader may leave
// it out where it leaves out no other damage.
class LocatedError : public RecordError {
public:
    using RecordError::RecordError;
};

class LocatedUnknownName : public UnknownNameError {
public:
    using UnknownNameError::UnknownNameError;
};

} // namespace

void FieldPath::Within(std::string_view field, Callback<> step) {
    Descend(fmt::format("{}{}", path.empty() ? "" : ".", field), step);
}

void FieldPath::Within(std::size_t index, Callback<> step) {
    Descend(fmt::format("[{}]", index), step);
}

void FieldPath::Descend(std::string_view segment, Callback<> step) {
    struct Return {
        FieldPath& to;
        std::size_t length;

        ~Return() {
            to.path.resize(length);
            --to.depth;
        }
    } const onExit{*this, path.size()};

    path += segment;
    try {
        if (++depth > maxDepth) throw RecordError("nested too deeply");
        step();
    } catch (const LocatedError&) {
        throw;
    } catch (const LocatedUnknownName&) {
        throw;
    } catch (const UnknownNameError& error) {
        throw LocatedUnknownName(fmt::format("{}: {}", path, error.what()));
    } catch (const std::exception& error) {
        throw LocatedError(fmt::format("{}: {}", path, error.what()));
    }
}

} // namespace Records
