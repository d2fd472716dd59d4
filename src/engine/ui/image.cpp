/*
 * Keeps a mesh of the sprite and rebuilds it only when it is drawn after a change. Edits go
 * through `EditLook`, which forgets the rectangle that the mesh was built for. `Draw` compares
 * that rectangle with the current one, so a resize leads to a rebuild too. Hit tests and measuring
 * work from the look itself and need no mesh.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"
#include "engine/ui/rect_transform.h"

Image::Image(Sprite sprite, const Color& color) : look{std::move(sprite)} {
    SetColor(color);
}

void Image::SetSprite(Sprite value) {
    if (value == look.sprite) return;
    // Compared before the move below, which empties `value` of any dependable content.
    const bool resized = value.Size() != look.sprite.Size();
    EditLook().sprite = std::move(value);
    if (resized) Layout::MarkDirty(GetNode());
}

void Image::SetNativeSize() {
    GetRect().SetSize(look.sprite.Size());
}

void Image::SetFillAmount(float value) {
    // NaN is unequal even to itself: once stored, it would make every later call look like a
    // change.
    value = std::isnan(value) ? 0 : Math::Clamp01(value);
    if (value != look.fillAmount) EditLook().fillAmount = value;
}

Image& Image::SetFillMethod(FillMethod method, FillOrigin origin) {
    EditLook().fillMethod = method;
    EditLook().fillOrigin = origin;
    return *this;
}

Image& Image::SetPreserveAspect(bool value) {
    EditLook().preserveAspect = value;
    return *this;
}

Image& Image::SetSliceScale(float value) {
    EditLook().sliceScale = value;
    return *this;
}

Image& Image::SetTileScale(float value) {
    EditLook().tileScale = value;
    return *this;
}

void Image::Draw(DrawList& list, const Paint& paint) {
    if (meshRect != GetRect().LocalRect()) BuildMesh();
    Paint textured = paint;
    textured.texture = look.sprite.GetTexture();
    list.Draw(mesh, GetNode().WorldMatrix(), textured);
}

bool Image::Contains(Vector2 localPoint) const {
    if (!Graphic::Contains(localPoint)) return false;
    if (alphaHitThreshold <= 0) return true;
    const SpriteGeometry::Slices slices(look.sprite, Area(), SliceScale());
    // The area is tested as well, since negative margins reach beyond it and a preserved aspect
    // can leave part of the rectangle bare.
    return Area().Contains(localPoint) && look.sprite.AlphaAt(slices.ToSprite(localPoint)) >= alphaHitThreshold;
}

LayoutSize Image::Measure(Axis axis) {
    // A sliced sprite is a backing, which takes whatever size its contents need.
    if (SliceScale() > 0 || look.tileScale > 0) return {};
    return {.preferred = look.sprite.Size()[axis]};
}

Image::Look& Image::EditLook() {
    meshRect.reset();
    return look;
}

Rect Image::Area() const {
    const Rect& rect = GetRect().LocalRect();
    // Without a sprite there is no aspect to keep, and the flat colour fills the rectangle.
    return look.preserveAspect && look.sprite ? SpriteGeometry::FitInside(look.sprite, rect) : rect;
}

void Image::BuildMesh() {
    using namespace SpriteGeometry;
    meshRect = GetRect().LocalRect();
    mesh.Clear();
    const Rect area = Area();
    // The rectangle is already recorded, so an empty mesh also counts as built and is not retried
    // at each draw.
    if (area.IsEmpty() || look.fillAmount <= 0) return;

    // A partial fill goes before tiling, and tiling before slicing. Of the two fills, only the
    // linear one is given the slice scale.
    if (look.fillAmount < 1 && look.fillMethod == FillMethod::Linear) {
        AddLinearFill(mesh, look.sprite, area, look.fillAmount, look.fillOrigin, SliceScale());
    } else if (look.fillAmount < 1) {
        AddRadialFill(mesh, look.sprite, area, look.fillAmount, look.fillOrigin,
                      look.fillMethod == FillMethod::Clockwise);
    } else if (look.tileScale > 0) {
        AddTiled(mesh, look.sprite, area, look.tileScale);
    } else if (SliceScale() > 0) {
        AddSliced(mesh, look.sprite, area, SliceScale());
    } else {
        AddSimple(mesh, look.sprite, area);
    }
}

Image& AddImage(Node& parent, std::string name, const Place& place, Sprite sprite, const Color& color) {
    return AddRect<Image>(parent, std::move(name), place, std::move(sprite), color);
}
