// A look that several renderers can share, with colours and texture offsets that behaviours change by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/vector.h"
#include "engine/render/paint.h"

// Any property can be stored. Drawing reads the main colour and the main texture's offset.
class Material {
public:
    static constexpr std::string_view mainColor = "_Color";
    static constexpr std::string_view mainTexture = "_MainTex";

    static int PropertyId(std::string_view name);

    // White until set.
    Color GetColor(int property = PropertyId(mainColor)) const;
    void SetColor(int property, Color value) { colors[property] = value; }
    void SetColor(Color value) { SetColor(PropertyId(mainColor), value); }

    Vector2 TextureOffset(int property = PropertyId(mainTexture)) const;
    void SetTextureOffset(int property, Vector2 value) { offsets[property] = value; }

    std::string name;
    std::shared_ptr<const Texture> texture; // for meshes; a sprite brings its own
    BlendMode blend = BlendMode::Normal;

private:
    std::map<int, Color> colors;
    std::map<int, Vector2> offsets;
};
