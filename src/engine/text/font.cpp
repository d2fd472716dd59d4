/*
 * Opens font files, and turns text into positioned glyphs and glyphs into polygons. Shaping and
 * outlines draw on the same FreeType face in unscaled font units, which `emsPerUnit` converts to
 * ems. The library chooses a font for each character and keeps every font it has opened, so the
 * references it returns hold for as long as it lives.
 */
#include "engine/text/font.h"

#include <stdexcept>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb-ft.h>

namespace {

constexpr std::string_view boldFile = "LeagueSpartan-Bold.otf";
constexpr std::string_view blackFile = "LeagueSpartan-Black.otf";
constexpr std::string_view fallbackFile = "DejaVuSans-Bold.ttf";

// Collects FreeType's drawing commands as polygons.
class Flattener {
public:
    explicit Flattener(float emsPerUnit) : emsPerUnit(emsPerUnit) {}

    // Gives its contours away, so one flattener serves one outline.
    std::vector<Contour> Flatten(FT_Outline& outline) && {
        // The two zeros are FreeType's shift and delta, which leave the coordinates as they are.
        const FT_Outline_Funcs commands{MoveTo, LineTo, QuadraticTo, CubicTo, 0, 0};
        FT_Outline_Decompose(&outline, &commands, this);
        return std::move(contours);
    }

private:
    static Flattener& Self(void* user) { return *static_cast<Flattener*>(user); }

    static int MoveTo(const FT_Vector* to, void* user) {
        // Opens a contour and puts its first point in at once, so that `Pen` has a point to read
        // when a curve follows.
        Self(user).contours.emplace_back();
        return LineTo(to, user);
    }

    static int LineTo(const FT_Vector* to, void* user) {
        Self(user).contours.back().push_back(Self(user).Point(to));
        return 0;
    }

    static int QuadraticTo(const FT_Vector* control, const FT_Vector* to, void* user) {
        Flattener& self = Self(user);
        // A quadratic curve is also a cubic one whose inner control points lie two thirds of the
        // way from each end to the control. With ends 0 and 6 and control 3, they are (0 + 6) / 3
        // = 2 and (6 + 6) / 3 = 4.
        const Vector2 pull = self.Point(control) * 2.0f;
        self.AddCurve((self.Pen() + pull) / 3.0f, (self.Point(to) + pull) / 3.0f, self.Point(to));
        return 0;
    }

    static int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        Flattener& self = Self(user);
        self.AddCurve(self.Point(first), self.Point(second), self.Point(to));
        return 0;
    }

    void AddCurve(Vector2 b, Vector2 c, Vector2 d) {
        constexpr float tolerance = 0.0007f; // ems
        const Vector2 a = Pen();
        const float bend = std::max(glm::length(a - 2.0f * b + c), glm::length(b - 2.0f * c + d));
        // Cut into n equal steps of t, a cubic strays from its chords by at most 0.75 * bend / n²,
        // which is solved here for n. A bend of 0.021 ems gives the root of 22.5, so 5 steps. A
        // straight, evenly spaced one gives 0, raised to 1 so that the end point is still added.
        const int steps = std::max(1, Math::CeilToInt(std::sqrt(0.75f * bend / tolerance)));
        // Starts at 1 because the pen's point is in the contour already. `a` was copied
        // beforehand, since each push moves the pen.
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const float s = 1 - t;
            contours.back().push_back(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
        }
    }

    Vector2 Pen() const { return contours.back().back(); }
    Vector2 Point(const FT_Vector* point) const { return Vector2(point->x, point->y) * emsPerUnit; }

    float emsPerUnit;
    std::vector<Contour> contours;
};

} // namespace

Font::Font(FT_LibraryRec_* library, const std::filesystem::path& file) {
    FT_Face opened = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &opened) != 0) {
        throw std::runtime_error(fmt::format("Cannot open the font {}", file.string()));
    }
    // Owned from here on, so the face is closed even if a later step throws.
    face.reset(opened, FT_Done_Face);
    emsPerUnit = 1.0f / face->units_per_EM;

    // The HarfBuzz face takes its own reference to the FreeType face, and the shaper one to the
    // HarfBuzz face, so the local reference can be dropped below.
    hb_face_t* tables = hb_ft_face_create_referenced(opened);
    shaper.reset(hb_font_create(tables), hb_font_destroy);
    hb_face_destroy(tables);

    // The height of the H above the baseline serves as the cap height. Loaded unscaled, it comes
    // in font units.
    FT_Load_Char(opened, 'H', FT_LOAD_NO_SCALE);
    capHeight = static_cast<float>(face->glyph->metrics.horiBearingY) * emsPerUnit;
}

bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(face.get(), character) != 0;
}

std::vector<FontGlyph> Font::Shape(std::u32string_view text) const {
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The position goes in as the cluster value, which HarfBuzz carries through shaping and which
    // comes back below as `character`.
    for (unsigned position = 0; position < text.size(); ++position)
        hb_buffer_add(buffer.get(), text[position], position);
    // Shaping needs a direction and a script, which are inferred from the text here.
    hb_buffer_guess_segment_properties(buffer.get());

    // A ligature would ignore the letter spacing and leave the caret no place between its letters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(shaper.get(), buffer.get(), &noLigatures, 1);

    // Read after shaping, which can change the number of entries in the buffer.
    std::vector<FontGlyph> glyphs(hb_buffer_get_length(buffer.get()));
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), nullptr);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        glyphs[i] = {.index = infos[i].codepoint,
                     .character = infos[i].cluster,
                     .advance = static_cast<float>(positions[i].x_advance) * emsPerUnit,
                     .offset = Vector2(positions[i].x_offset, positions[i].y_offset) * emsPerUnit};
    }
    return glyphs;
}

std::vector<Contour> Font::Outline(unsigned glyph) const {
    // Loading overwrites the face's single glyph slot, so the outline must be flattened before the
    // next load.
    if (FT_Load_Glyph(face.get(), glyph, FT_LOAD_NO_SCALE) != 0) return {};
    return Flattener(emsPerUnit).Flatten(face->glyph->outline);
}

FontLibrary::FontLibrary(std::filesystem::path folder) : folder(std::move(folder)) {
    FT_Library started = nullptr;
    if (FT_Init_FreeType(&started) != 0) throw std::runtime_error("Cannot start FreeType");
    // `fonts` is declared after `library` and so is destroyed first, while FreeType is still
    // running.
    library.reset(started, FT_Done_FreeType);
}

const Font& FontLibrary::Primary(FontWeight weight) {
    return Open(weight == FontWeight::Black ? blackFile : boldFile);
}

const Font& FontLibrary::For(char32_t character, FontWeight weight) {
    const Font& primary = Primary(weight);
    // Spaces and control characters never reach the fallback, even when the primary font lacks
    // them.
    if (character <= U' ' || primary.Has(character)) return primary;
    const Font& fallback = Open(fallbackFile);
    return fallback.Has(character) ? fallback : primary;
}

const Font& FontLibrary::Open(std::string_view file) {
    if (const auto found = fonts.find(file); found != fonts.end()) return found->second;
    // The map stores only a view of the name, so `file` must outlive it, as the constants above
    // do. If opening throws, no entry is left behind and the next call tries again.
    return fonts.try_emplace(file, library.get(), folder / file).first->second;
}
