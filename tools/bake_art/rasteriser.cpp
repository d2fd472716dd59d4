/*
 * Renders one element of an SVG document with librsvg. The constructor writes an edited copy of
 * the document to `svg` and the element's address to `link`, and the drawing methods only read
 * them. Framed draws a given box, while Trimmed finds the box itself: it starts from EstimateInk,
 * draws through Framed and widens until the ink clears the edges. The text is parsed anew for each
 * drawing, because Open writes the frame into it.
 */
#include "rasteriser.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace {

constexpr int margin = 2; // pixels

// Callers set `error` inside the other argument, and the order of evaluation is not fixed, so this
// takes a reference: a copy could still be null. On failure it owns the error and frees it once
// the message is copied.
void Check(bool succeeded, GError* const& error) {
    if (succeeded) return;
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw std::runtime_error(owned ? owned->message : "cannot be drawn");
}

// Filters and translucent groups only work inside the outermost view box, and cost by its size. So the document is
// put inside another, which shows just the frame.
auto Open(const std::string& svg, const Box& frame) {
    const std::string framed = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)", frame.x,
        frame.y, frame.width, frame.height, svg);
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(framed.data()), framed.size(), &error),
        g_object_unref);
    Check(handle != nullptr, error);
    return handle;
}

// Clamped before the cast, which is undefined for a double outside the range of int. A length of
// 0.3 still gives 1 pixel.
int WholePixels(double length) {
    return static_cast<int>(std::clamp(std::round(length), 1.0, 1e6));
}

bool ReachesEdge(const PixelBlock& block, const Image& image) {
    return block.x == 0 || block.y == 0 || block.x + block.width == image.Width() ||
           block.y + block.height == image.Height();
}

} // namespace

Rasteriser::Rasteriser(const ArtSource& source, pugi::xml_node element, double scale)
    : view(source.ViewBox()), scale(scale) {
    pugi::xml_document copy;
    const pugi::xml_node root = copy.append_copy(source.Root());
    // With a size equal to its view box, the nested root keeps its units equal to the outer ones.
    for (const auto& [attribute, value] :
         {std::pair{"x", view.x}, {"y", view.y}, {"width", view.width}, {"height", view.height}}) {
        SetAttribute(root, attribute, fmt::to_string(value));
    }
    SetAttribute(root, "overflow", "visible");

    // `element` belongs to the source, so its twin in the copy is found by name. The first match
    // wins, so names must be unique.
    const std::string_view name = element.attribute("data-sprite").value();
    const pugi::xml_node drawn = element == source.Root() ? root : root.find_node([&](pugi::xml_node node) {
        return node.attribute("data-sprite").value() == name;
    });
    for (const pugi::xpath_node& inner : drawn.select_nodes(".//*[@data-sprite or (@data-point and not(*))]")) {
        SetAttribute(inner.node(), "style", "display:none");
    }
    // librsvg addresses a layer by its id. An existing id is kept, since other elements may refer
    // to it.
    if (!drawn.attribute("id")) SetAttribute(drawn, "id", "sprite-being-baked");
    link = fmt::format("#{}", drawn.attribute("id").value());

    std::ostringstream out;
    root.print(out, "", pugi::format_raw);
    svg = out.str();
}

Picture Rasteriser::Framed(const Box& frame) const {
    Image image(WholePixels(frame.width * scale), WholePixels(frame.height * scale));
    {
        const Image::Surface surface = image.AsSurface();
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
        const RsvgRectangle viewport{0, 0, 1.0 * image.Width(), 1.0 * image.Height()};
        GError* error = nullptr;
        Check(rsvg_handle_render_layer(Open(svg, frame).get(), context.get(), link.c_str(), &viewport, &error), error);
    }
    return {std::move(image), frame};
}

// The estimate ignores clipping and can miss a blur, so the pixels decide.
Picture Rasteriser::Trimmed() const {
    const Box ink = EstimateInk();
    for (int room = 8;; room *= 4) {
        // Whole pixels keep the later crop on the grid. For ink from 3.3 to 8.5 units at scale 2
        // with room 8, left is 6 - 8 = -2 and the span is 11 + 16 = 27 pixels, or 13.5 units.
        const double left = std::floor(ink.x * scale) - room;
        const double top = std::floor(ink.y * scale) - room;
        const auto span = [&](double length) { return (std::ceil(length * scale) + 2 * room) / scale; };
        const Picture rough = Framed({left / scale, top / scale, span(ink.width), span(ink.height)});
        const PixelBlock inked = rough.image.InkBounds();
        if (inked.width == 0) throw std::runtime_error("draws nothing; is it hidden, or inside <defs>?");
        if (ReachesEdge(inked, rough.image)) continue;

        const PixelBlock kept{inked.x - margin, inked.y - margin, inked.width + 2 * margin, inked.height + 2 * margin};
        return {rough.image.Crop(kept),
                {(left + kept.x) / scale, (top + kept.y) / scale, kept.width / scale, kept.height / scale}};
    }
}

Box Rasteriser::EstimateInk() const {
    // One pixel of this viewport is one unit, counted from the view's corner, hence the shift in
    // the result.
    const RsvgRectangle viewport{0, 0, view.width, view.height};
    RsvgRectangle ink{};
    GError* error = nullptr;
    Check(rsvg_handle_get_geometry_for_layer(Open(svg, view).get(), link.c_str(), &viewport, &ink, nullptr, &error),
          error);
    return {view.x + ink.x, view.y + ink.y, ink.width, ink.height};
}
