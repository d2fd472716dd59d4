/*
 * Names a picture after its page, caption and screen size, such as kit-cards-540x1170.png, saves
 * it, counts it and prints its path.
 */
#include "gallery/gallery.h"

void Album::Take(std::string_view caption) {
    const PixelSize size = driver.Device().Screen().Size();
    // An empty caption drops its hyphen too: cards-540x1170.png.
    const std::filesystem::path file =
        folder / fmt::format("{}{}{}-{}x{}.png", page, caption.empty() ? "" : "-", caption, size.width, size.height);
    driver.Shot(file);
    ++pictureCount;
    fmt::print("{}\n", file.string());
}
