// Colours a piece of rich text.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"

// "<color=#RRGGBB>text</color>"; the alpha is left out.
std::string ColorTag(const Color& color, std::string_view text);
