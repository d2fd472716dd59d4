/*
 * Loads the baked art index from catalogue.xml and answers lookups by name. The constructor goes
 * atlas by atlas: it first gathers the atlas's pages, then reads each file node into an ArtFile
 * whose sprites point at those pages. Finished sprites are also copied into a map under their full
 * names, so a lookup needs no file. Everything is read in the constructor, and the lookups only
 * search the two maps.
 */
#include "engine/render/art_catalogue.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/render/texture.h"
#include "platform/installed_assets.h"

namespace {

using Pages = std::vector<std::shared_ptr<const Texture>>;

// A missing node or attribute reads as 0 in pugixml, so an absent "slice" gives a border of zeros
// and an absent "at" the origin.
Vector2 ReadPair(pugi::xml_node node, const char* first, const char* second) {
    return {node.attribute(first).as_float(), node.attribute(second).as_float()};
}

Rect ReadBox(pugi::xml_node node) {
    return Rect::FromSize(ReadPair(node, "x", "y"), ReadPair(node, "width", "height"));
}

// Serves files, sprites and points alike. The sprite stays empty here, and ReadFile fills it in
// for sprite nodes.
ArtPart ReadPart(pugi::xml_node node) {
    ArtPart part{.name = node.attribute("name").value(), .position = ReadPair(node.child("at"), "x", "y")};
    for (pugi::xml_attribute attribute : node.child("data").attributes()) {
        part.attributes.emplace(attribute.name(), attribute.value());
    }
    return part;
}

// The page number counts from zero within the atlas, and at() throws std::out_of_range for one
// beyond its pages. The uv comes from the pixel block but the size from the frame. The pivot
// becomes a fraction of the frame, measured from its left and bottom edges because y points down
// in the document: a frame at (10, 20) of 40 by 80 with the pivot at (30, 80) gives (0.5, 0.25).
Sprite ReadSprite(pugi::xml_node node, std::string name, Vector2 pivot, float unitsPerWorldUnit, const Pages& pages) {
    const pugi::xml_node pixels = node.child("pixels");
    const auto& page = pages.at(pixels.attribute("page").as_uint());
    const Rect block = ReadBox(pixels);
    const Rect frame = ReadBox(node.child("frame"));
    const Vector2 leftTop = ReadPair(node.child("slice"), "left", "top");
    const Vector2 rightBottom = ReadPair(node.child("slice"), "right", "bottom");
    return Sprite(SpriteData{.name = std::move(name),
                             .texture = page,
                             .uv = page->Uv(block.min, block.Size()),
                             .size = frame.Size(),
                             .pivot = Vector2(pivot.x - frame.min.x, frame.max.y - pivot.y) / frame.Size(),
                             .border = {leftTop.x, leftTop.y, rightBottom.x, rightBottom.y},
                             .unitsPerWorldUnit = unitsPerWorldUnit});
}

ArtFile ReadFile(pugi::xml_node node, const Pages& pages) {
    ArtFile file{ReadBox(node.child("view")), node.attribute("units").as_float(), ReadPart(node)};
    for (pugi::xml_node sprite : node.children("sprite")) {
        ArtPart& part = file.sprites.emplace_back(ReadPart(sprite));
        // In the file "heroes/knight", a part "arm" becomes "heroes/knight/arm", while a part
        // without a name takes the file's own name.
        std::string name = part.name.empty() ? file.root.name : file.root.name + '/' + part.name;
        part.sprite = ReadSprite(sprite, std::move(name), part.position, file.unitsPerWorldUnit, pages);
    }
    for (pugi::xml_node point : node.children("point")) file.points.push_back(ReadPart(point));
    for (pugi::xml_node palette : node.children("palette")) file.palettes.emplace_back(palette.child_value());
    return file;
}

// The first match wins. The pointer leads into the vector, so it holds only while that vector is
// left unchanged.
const ArtPart* FindPart(const std::vector<ArtPart>& parts, std::string_view name) {
    const auto found = std::ranges::find(parts, name, &ArtPart::name);
    return found == parts.end() ? nullptr : &*found;
}

} // namespace

// An attribute that is present but empty gives the empty text, not the fallback. The result may
// view the fallback itself, which must then outlive it.
std::string_view ArtPart::Attribute(std::string_view key, std::string_view fallback) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? fallback : found->second;
}

const ArtPart* ArtFile::FindSprite(std::string_view name) const {
    return FindPart(sprites, name);
}

const ArtPart* ArtFile::FindPoint(std::string_view name) const {
    return FindPart(points, name);
}

ArtCatalogue::ArtCatalogue(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / "catalogue.xml";
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_file(path.c_str()); !result) {
        throw std::runtime_error(fmt::format("Cannot read {}: {}", path.string(), result.description()));
    }
    for (pugi::xml_node atlas : document.child("art").children("atlas")) {
        Pages pages;
        for (pugi::xml_node page : atlas.children("page")) {
            pages.push_back(Texture::Baked(folder / page.attribute("file").value(), ReadPair(page, "width", "height")));
        }
        for (pugi::xml_node node : atlas.children("file")) {
            const ArtFile& file = files[node.attribute("name").value()] = ReadFile(node, pages);
            for (const ArtPart& part : file.sprites) sprites.emplace(part.sprite.Name(), part.sprite);
        }
    }
}

const ArtCatalogue& ArtCatalogue::Baked() {
    // If the constructor throws, the static stays unset and the next call tries again.
    static const ArtCatalogue catalogue(InstalledAssetsFolder() / "art");
    return catalogue;
}

Sprite ArtCatalogue::FindSprite(std::string_view name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? Sprite() : found->second;
}

const ArtFile* ArtCatalogue::FindFile(std::string_view name) const {
    const auto found = files.find(name);
    return found == files.end() ? nullptr : &found->second;
}
