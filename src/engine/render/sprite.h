// A cheap handle to a picture: a named piece of the baked art, or a whole texture. Looking one up loads no pixels and
// needs no graphics device.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

class Texture;

// The widths of the edges that keep their size when a sliced picture is stretched.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

// Lengths are in art units: the units of the SVG source, which in the interface are canvas units.
struct SpriteData {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Rect uv;
    Vector2 size;
    Vector2 pivot{0.5f}; // a fraction of the size, from the lower left corner
    SpriteBorder border;
    float unitsPerWorldUnit = 100;
    mutable std::vector<std::uint8_t> alpha; // read from the texture's file at the first hit test
};

class Sprite {
public:
    Sprite() = default;
    // From the baked art: "ui/icons/coin". An unknown name is logged, and gives an empty sprite that keeps the name.
    explicit Sprite(std::string_view name);
    explicit Sprite(SpriteData data);

    // An unknown name quietly gives an empty sprite.
    static Sprite Find(std::string_view name);
    // The whole texture, with one art unit to a pixel. Null gives an empty sprite.
    static Sprite FromTexture(std::shared_ptr<const Texture> texture);

    // In a record it is stored as its name.
    std::string ToStored() const { return Name(); }
    void FromStored(std::string stored) { *this = Sprite(stored); }

    // False for an empty sprite, which has no size and no texture.
    explicit operator bool() const { return GetTexture() != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return Data().name; }
    const Texture* GetTexture() const { return Data().texture.get(); }
    const Rect& Uv() const { return Data().uv; }
    Vector2 Size() const { return Data().size; }
    Vector2 Pivot() const { return Data().pivot; }
    const SpriteBorder& Border() const { return Data().border; }
    bool HasBorder() const { return Border() != SpriteBorder{}; }
    float UnitsPerWorldUnit() const { return Data().unitsPerWorldUnit; }

    Vector2 WorldSize() const { return Size() / UnitsPerWorldUnit(); }
    // In world units, with the pivot at the origin.
    Rect WorldBounds() const { return Rect::FromSize(-Pivot() * WorldSize(), WorldSize()); }

    // The opacity at a point given as a fraction of the size, from the lower left corner. Empty sprites and render
    // targets count as opaque.
    float AlphaAt(Vector2 point) const;

private:
    const SpriteData& Data() const { return data ? *data : Empty(); }
    static const SpriteData& Empty();

    std::shared_ptr<const SpriteData> data;
};
