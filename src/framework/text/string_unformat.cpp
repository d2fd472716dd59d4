/*
 * Turns the format into a regular expression with one named group for each placeholder, then reads
 * the groups back in number order.
 */
#include "framework/text/string_unformat.h"

#include <fmt/format.h>

#include "framework/text/regex.h"

std::vector<std::string> StringUnformat::Unformat(std::string_view input, std::string_view formatString) {
    static const Regex escape(R"(([\[\^\$\.\|\?\*\+\(\)]))");
    static const Regex selector(R"(\{([0-9]+)\})");

    // Escaping comes first, or it would also escape the parentheses of the groups. "{0}/{1}" on
    // "3/10" yields "3" and "10".
    const std::string pattern = selector.Replace(escape.Replace(formatString, R"(\\$1)"), "(?<C$1>.+)");
    const Regex::Groups groups = Regex(fmt::format("^{0}$", pattern)).Match(input).value_or(Regex::Groups());

    std::vector<std::string> values;
    for (auto group = groups.find("C0"); group != groups.end();
         group = groups.find(fmt::format("C{}", values.size()))) {
        values.push_back(group->second);
    }
    return values;
}
