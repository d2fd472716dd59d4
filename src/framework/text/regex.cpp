/*
 * Wraps PCRE2 for searching, reading named groups and replacing. The constructor compiles the
 * pattern once, and copies of a Regex share the result; each search makes its own match data, so
 * calls leave the compiled code unchanged. Finding no match is an ordinary answer, while other
 * PCRE2 errors become exceptions that carry its message.
 */
#include "framework/text/regex.h"

#include <array>
#include <stdexcept>

// pcre2.h needs this defined before it is included, to map its generic names to the 8-bit
// functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

namespace {

using Code = std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)>;
using MatchData = std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)>;

// An empty view may have no data, which PCRE2 refuses.
PCRE2_SPTR Bytes(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string ErrorText(int error) {
    std::array<PCRE2_UCHAR, 256> message{};
    pcre2_get_error_message(error, message.data(), message.size());
    return reinterpret_cast<const char*>(message.data());
}

Code Compile(std::string_view pattern, Regex::Case letterCase) {
    const std::uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_DUPNAMES |
                                  (letterCase == Regex::Case::Ignored ? PCRE2_CASELESS : 0);
    int error = 0;
    PCRE2_SIZE offset = 0;
    Code code(pcre2_compile(Bytes(pattern), pattern.size(), options, &error, &offset, nullptr), pcre2_code_free);
    if (!code) {
        throw std::invalid_argument(fmt::format("Bad pattern \"{}\" at {}: {}", pattern, offset, ErrorText(error)));
    }
    return code;
}

// Empty when nothing matches.
MatchData FirstMatch(const Code& code, std::string_view text) {
    // Sized from the pattern, so that every group has a slot and the result cannot be zero for
    // lack of room.
    MatchData match(pcre2_match_data_create_from_pattern(code.get(), nullptr), pcre2_match_data_free);
    const int result = pcre2_match(code.get(), Bytes(text), text.size(), 0, 0, match.get(), nullptr);
    if (result == PCRE2_ERROR_NOMATCH) {
        match.reset();
    } else if (result < 0) {
        throw std::runtime_error("Could not match a pattern: " + ErrorText(result));
    }
    return match;
}

template <class Value>
Value Info(const Code& code, std::uint32_t what) {
    // PCRE2 writes through an untyped pointer, so Value must be exactly the type it documents for
    // `what`; a wrong one would overwrite or misread memory.
    Value value{};
    pcre2_pattern_info(code.get(), what, &value);
    return value;
}

} // namespace

struct Regex::Compiled {
    Code code;
};

Regex::Regex(std::string_view pattern, Case letterCase)
    : compiled(std::make_shared<Compiled>(Compiled{Compile(pattern, letterCase)})) {}

bool Regex::IsMatch(std::string_view text) const {
    return FirstMatch(compiled->code, text) != nullptr;
}

std::optional<Regex::Groups> Regex::Match(std::string_view text) const {
    const Code& code = compiled->code;
    const MatchData match = FirstMatch(code, text);
    if (!match) return std::nullopt;

    // An entry of the name table is the group's number in two bytes, high first, and then its name.
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(match.get());
    PCRE2_SPTR entry = Info<PCRE2_SPTR>(code, PCRE2_INFO_NAMETABLE);
    Groups groups;
    for (auto left = Info<std::uint32_t>(code, PCRE2_INFO_NAMECOUNT); left > 0; --left) {
        // The bounds are pairs of start and end offsets: entry bytes 0 and 3 name group 3, whose
        // pair sits at indexes 6 and 7.
        const PCRE2_SIZE* range = bounds + 2 * static_cast<std::ptrdiff_t>(entry[0] << 8 | entry[1]);
        if (range[0] != PCRE2_UNSET) {
            groups[reinterpret_cast<const char*>(entry + 2)] = text.substr(range[0], range[1] - range[0]);
        }
        entry += Info<std::uint32_t>(code, PCRE2_INFO_NAMEENTRYSIZE);
    }
    return groups;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    constexpr std::uint32_t options = PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_EXTENDED |
                                      PCRE2_SUBSTITUTE_UNSET_EMPTY | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH;
    std::string output;
    // Room for a result as long as the text, plus a terminating zero. Replacing "b" in "ab" by
    // "xyz" starts with 3, is told 5, and succeeds on the second pass with a length of 4, which
    // leaves out the zero.
    PCRE2_SIZE length = text.size() + 1;
    int result = 0;
    // A call that runs out of room reports the length it needs.
    do {
        output.resize(length);
        result = pcre2_substitute(compiled->code.get(), Bytes(text), text.size(), 0, options, nullptr, nullptr,
                                  Bytes(replacement), replacement.size(), reinterpret_cast<PCRE2_UCHAR*>(output.data()),
                                  &length);
    } while (result == PCRE2_ERROR_NOMEMORY && length > output.size());
    if (result < 0) throw std::runtime_error("Could not replace a pattern: " + ErrorText(result));
    output.resize(length);
    return output;
}
