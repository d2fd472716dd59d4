// A test fails if it ends with an error, assertion or exception in the log that it has not taken.
#pragma once

#include <string>
#include <vector>

// The severe messages logged since the last call:
//     EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("could not be found")));
std::vector<std::string> TakeLoggedErrors();
