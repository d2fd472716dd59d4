/*
 * Builds the colour tag, padding each channel to two hex digits: 10 gives 0A.
 */
#include "game/settings/art/color_tag.h"

#include <fmt/format.h>

#include "engine/render/bitmap.h"

std::string ColorTag(const Color& color, std::string_view text) {
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                       text);
}
