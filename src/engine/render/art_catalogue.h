// The index of the baked art: every sprite by name, and the parts of each source file, from which rigs are built.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

// A sprite or a named point of an art file.
struct ArtPart {
    std::string name; // within the file; empty for a file that is one sprite
    Sprite sprite;    // empty for a point
    Vector2 position; // of the point or the sprite's pivot, in the document's own coordinates: y points down
    std::map<std::string, std::string, std::less<>> attributes; // the other data-* attributes, without that prefix

    std::string_view Attribute(std::string_view key, std::string_view fallback = {}) const;
};

// One SVG source, or one palette of it.
struct ArtFile {
    Rect viewBox;
    float unitsPerWorldUnit = 100;
    ArtPart root;                      // carries the attributes of the <svg> element
    std::vector<ArtPart> sprites;      // in document order, so back to front
    std::vector<ArtPart> points;       // in document order
    std::vector<std::string> palettes; // "frost" is baked as the file "<name>@frost"

    const ArtPart* FindSprite(std::string_view name) const;
    const ArtPart* FindPoint(std::string_view name) const;

    // Turns a step in the document into one in the world.
    Vector2 ToWorld(Vector2 offset) const { return Vector2(offset.x, -offset.y) / unitsPerWorldUnit; }
};

class ArtCatalogue {
public:
    // Reads what bake_art wrote to a folder. Throws when that is missing or damaged.
    explicit ArtCatalogue(const std::filesystem::path& folder);

    // The game's own art, read at the first call.
    static const ArtCatalogue& Baked();

    Sprite FindSprite(std::string_view name) const;
    // By its path below assets/art, without the extension: "heroes/knight", "heroes/knight@frost". Null when unknown.
    const ArtFile* FindFile(std::string_view name) const;
    const std::map<std::string, ArtFile, std::less<>>& Files() const { return files; }

private:
    std::map<std::string, ArtFile, std::less<>> files;
    std::map<std::string, Sprite, std::less<>> sprites;
};
