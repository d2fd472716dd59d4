// A sprite in a rectangle. A sprite with a border is sliced, any other is stretched, and with no sprite the image is a
// flat colour. Either can be shown in part, as a bar or a dial.
#pragma once

#include <memory>

#include "engine/render/sprite_geometry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

enum class FillMethod { Linear, Clockwise, Anticlockwise };

class Image : public Graphic, public LayoutSource {
public:
    explicit Image(Sprite sprite = {}, const Color& color = Color::White());

    const Sprite& GetSprite() const { return look.sprite; }
    void SetSprite(Sprite value);
    // Shows a whole texture: a download, or what a camera draws.
    void SetTexture(std::shared_ptr<const Texture> texture) { SetSprite(Sprite::FromTexture(std::move(texture))); }
    // Gives the rectangle the size of the sprite.
    void SetNativeSize();

    // Kept from 0 to 1. It grows from the left unless `SetFillMethod` says otherwise.
    float FillAmount() const { return look.fillAmount; }
    void SetFillAmount(float value);

    // These can be chained.
    Image& SetFillMethod(FillMethod method, FillOrigin origin);
    // Fits the sprite inside the rectangle without distorting it.
    Image& SetPreserveAspect(bool value = true);
    // The size at which the border is drawn; 0 stretches the whole sprite.
    Image& SetSliceScale(float value);
    // Repeats the sprite at that scale; 0 for no tiling.
    Image& SetTileScale(float value);

    void Draw(DrawList& list, const Paint& paint) override;
    bool Contains(Vector2 localPoint) const override;
    LayoutSize Measure(Axis axis) override;

    // Above 0, only the parts of the sprite that are at least this opaque take the pointer.
    float alphaHitThreshold = 0;

private:
    // All that the mesh depends on, besides the rectangle.
    struct Look {
        Sprite sprite;
        float fillAmount = 1;
        FillMethod fillMethod = FillMethod::Linear;
        FillOrigin fillOrigin = FillOrigin::Left;
        float sliceScale = 1;
        float tileScale = 0;
        bool preserveAspect = false;
    };

    Look& EditLook();
    Rect Area() const;
    float SliceScale() const { return look.sprite.HasBorder() ? look.sliceScale : 0; }
    void BuildMesh();

    Look look;
    Mesh mesh;
    std::optional<Rect> meshRect; // the rectangle that the mesh was built for
};

// A new child of `parent` with an image.
Image& AddImage(Node& parent, std::string name, const Place& place, Sprite sprite = {},
                const Color& color = Color::White());
