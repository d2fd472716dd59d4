/*
 * Draws the sprites of all files of a job, packs them into pages and describes the result in an
 * XML index. AddFile runs once for each source and collects images along with their index entries;
 * Write comes last, because positions are known only when every image is there. The two lists run
 * in parallel, and the same position in both means the same sprite. Errors gather context on the
 * way out, from sprite to file.
 */
#include "atlas.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "packing.h"
#include "rasteriser.h"

namespace {

// Names without "data-" that the baker uses itself. AddEntry copies any other data-* attribute to
// the index, so a new baking attribute must be listed here to stay out of it.
constexpr std::array<std::string_view, 8> bakingAttributes{"sprite", "point", "box",   "pivot",
                                                           "slice",  "scale", "units", "atlas"};

// Needs a value for each key. Seven significant digits are kept, so a third becomes 0.3333333.
pugi::xml_node AddNumbers(pugi::xml_node parent, const char* name, const std::vector<const char*>& keys,
                          const std::vector<double>& values) {
    pugi::xml_node node = parent.append_child(name);
    for (std::size_t i = 0; i < keys.size(); ++i) SetAttribute(node, keys[i], fmt::format("{:.7g}", values[i]));
    return node;
}

// Takes a Box or a PixelBlock; the factor 1.0 turns the integers of the latter into doubles, which
// the braced list requires.
pugi::xml_node AddBox(pugi::xml_node parent, const char* name, const auto& box) {
    return AddNumbers(parent, name, {"x", "y", "width", "height"},
                      {1.0 * box.x, 1.0 * box.y, 1.0 * box.width, 1.0 * box.height});
}

pugi::xml_node AddEntry(pugi::xml_node parent, const char* kind, const std::string& name, pugi::xml_node element) {
    constexpr std::string_view prefix = "data-";
    pugi::xml_node entry = parent.append_child(kind);
    SetAttribute(entry, "name", name);
    // Present even when the element has nothing to pass on.
    const pugi::xml_node data = entry.append_child("data");
    for (pugi::xml_attribute attribute : element.attributes()) {
        if (!std::string_view(attribute.name()).starts_with(prefix)) continue;
        // Points into the attribute's own name: "data-speed" gives "speed".
        const char* key = attribute.name() + prefix.size();
        if (std::ranges::count(bakingAttributes, key) == 0) SetAttribute(data, key, attribute.value());
    }
    return entry;
}

void AddPoint(pugi::xml_node file, pugi::xml_node element) {
    // Absent coordinates count as 0. A data-pivot replaces the centre.
    const std::vector<double> centre{element.attribute("cx").as_double(), element.attribute("cy").as_double()};
    AddNumbers(AddEntry(file, "point", element.attribute("data-point").value(), element), "at", {"x", "y"},
               ReadNumbers(element, "data-pivot", 2).value_or(centre));
}

Picture Draw(const ArtSource& source, pugi::xml_node element) {
    // The element's scale replaces that of the root and is not multiplied with it: 2 on the root
    // and 3 on the element give 3.
    const double scale = ReadPositive(element, "data-scale", ReadPositive(source.Root(), "data-scale", 1));
    const Rasteriser rasteriser(source, element, scale);
    // A data-box comes first, then the view box for a whole file; any other element is trimmed to
    // what it draws.
    if (const std::optional<Box> box = ReadBox(element, "data-box")) return rasteriser.Framed(*box);
    return element == source.Root() ? rasteriser.Framed(source.ViewBox()) : rasteriser.Trimmed();
}

class AtlasBuilder {
public:
    void AddFile(const SourceText& text);
    void Write(const std::filesystem::path& folder, const std::string& catalogueFolder);

private:
    void AddSprite(pugi::xml_node file, pugi::xml_node element, Picture picture);

    pugi::xml_document index;
    // Made from index, so it must be declared after it. The nodes in entries are also handles into
    // index and do not own anything.
    pugi::xml_node atlas = index.append_child("atlas");
    std::vector<Image> images;
    std::vector<pugi::xml_node> entries; // one for each image
};

void AtlasBuilder::AddFile(const SourceText& text) {
    const ArtSource source(text);
    pugi::xml_node file = AddEntry(atlas, "file", text.BakedName(), source.Root());
    file.append_attribute("units") = ReadPositive(source.Root(), "data-units", 100);
    AddBox(file, "view", source.ViewBox());
    for (const std::string& palette : source.Palettes()) file.append_child("palette").text() = palette.c_str();
    for (pugi::xml_node point : source.Named("data-point")) AddPoint(file, point);

    std::vector<pugi::xml_node> sprites = source.Named("data-sprite");
    // Without named sprites the whole drawing becomes one. Named does not look at the root, so a
    // data-sprite there does not count as a named sprite here.
    if (sprites.empty()) sprites.push_back(source.Root());
    for (pugi::xml_node element : sprites) {
        Blame(fmt::format("sprite \"{}\"", element.attribute("data-sprite").as_string(text.name.c_str())),
              [&] { AddSprite(file, element, Draw(source, element)); });
    }
}

void AtlasBuilder::AddSprite(pugi::xml_node file, pugi::xml_node element, Picture picture) {
    const pugi::xml_node entry = AddEntry(file, "sprite", element.attribute("data-sprite").value(), element);
    const Box& frame = picture.frame;
    const std::vector<double> centre{frame.x + frame.width / 2, frame.y + frame.height / 2};
    AddBox(entry, "frame", frame);
    AddNumbers(entry, "at", {"x", "y"}, ReadNumbers(element, "data-pivot", 2).value_or(centre));
    if (const auto slice = ReadNumbers(element, "data-slice", 4)) {
        // Left plus right and top plus bottom may fill the frame exactly: for a width of 100,
        // borders of 60 and 40 pass, 60 and 50 do not.
        if (slice->at(0) + slice->at(2) > frame.width || slice->at(1) + slice->at(3) > frame.height) {
            throw std::runtime_error("the borders of data-slice overlap");
        }
        AddNumbers(entry, "slice", {"left", "top", "right", "bottom"}, *slice);
    }
    // Both lists grow only after the checks, and together, so that their positions keep matching.
    images.push_back(std::move(picture.image));
    entries.push_back(entry);
}

void AtlasBuilder::Write(const std::filesystem::path& folder, const std::string& catalogueFolder) {
    // The placements are in the order of images, hence also of entries.
    const PackedAtlas packed = Pack(images);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        AddBox(entries[i], "pixels", packed.placements[i].block).append_attribute("page") = packed.placements[i].page;
    }
    for (std::size_t i = 0; i < packed.pages.size(); ++i) {
        const Image& image = packed.pages[i];
        const std::string name = fmt::format("{}.webp", i);
        // Stretching would draw the faint noise of lossy compression out into streaks.
        const bool isExact = atlas.select_node(".//slice") || image.Width() * image.Height() <= 512 * 512;
        // One slice anywhere makes all pages of the atlas lossless. Otherwise the area decides:
        // 1024x256 is just small enough, 1024x264 is not.
        image.WriteWebp(folder / name, isExact ? Compression::Lossless : Compression::Lossy);
        SetAttribute(AddNumbers(atlas, "page", {"width", "height"}, {1.0 * image.Width(), 1.0 * image.Height()}),
                     "file", catalogueFolder + '/' + name);
    }
    // Without an XML declaration, because the indexes are joined inside one <art> element, where a
    // declaration is not allowed.
    if (!index.save_file((folder / atlasIndexName).c_str(), "", pugi::format_no_declaration)) {
        throw std::runtime_error("cannot write to " + folder.string());
    }
}

} // namespace

void BakeAtlas(const AtlasJob& job, const std::filesystem::path& folder, const std::string& catalogueFolder) {
    AtlasBuilder builder;
    // A bad scale thus reads: gem.svg: sprite "ruby": data-scale="0" must be above zero.
    for (const SourceText& text : job.sources) Blame(text.name + ".svg", [&] { builder.AddFile(text); });
    Blame("atlas " + job.name, [&] { builder.Write(folder, catalogueFolder); });
}
