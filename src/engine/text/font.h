// Font files: which glyphs spell a text (HarfBuzz) and what shape each has (FreeType). Lengths are in ems, y up.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/text/text_style.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

struct FontGlyph {
    unsigned index = 0;
    size_t character = 0; // the position in the shaped text of the character it stands for
    float advance = 0;    // kerning included
    Vector2 offset;
};

// A closed polygon.
using Contour = std::vector<Vector2>;

class Font {
public:
    // Throws when the file is missing or is not a font.
    Font(FT_LibraryRec_* library, const std::filesystem::path& file);

    bool Has(char32_t character) const;
    float CapHeight() const { return capHeight; }
    std::vector<FontGlyph> Shape(std::u32string_view text) const;

    // With its curves cut into short lines. Empty for a space.
    std::vector<Contour> Outline(unsigned glyph) const;

private:
    std::shared_ptr<FT_FaceRec_> face;
    std::shared_ptr<hb_font_t> shaper;
    float emsPerUnit = 0;
    float capHeight = 0;
};

// The game's typeface in each weight, and the fallback for characters that it lacks. Files are opened on first use.
class FontLibrary {
public:
    explicit FontLibrary(std::filesystem::path folder);

    const Font& Primary(FontWeight weight);

    // The primary font, unless only the fallback has the character.
    const Font& For(char32_t character, FontWeight weight);

private:
    const Font& Open(std::string_view file);

    std::filesystem::path folder;
    std::shared_ptr<FT_LibraryRec_> library;
    std::map<std::string_view, Font> fonts;
};
