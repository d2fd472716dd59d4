// How a language writes numbers and months.
#pragma once

#include <string_view>

struct Culture {
    std::string_view decimalSeparator = ".";
    std::string_view groupSeparator = ",";
    std::string_view monthAbbreviations = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec";

    // For whatever is stored or sent. It is also that of English.
    static Culture Invariant() { return {}; }
    static Culture Device();

    // From a name such as "de_DE" or "en-US". An unknown language gives the invariant culture.
    static Culture Named(std::string_view name);
};
