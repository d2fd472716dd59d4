// Something that a canvas draws in its node's rectangle, and that the pointer can hit. Parents are drawn before their
// children, and earlier siblings before later ones.
#pragma once

#include "engine/render/paint.h"
#include "engine/scene/component.h"
#include "engine/ui/place.h"

class DrawList;
class RectTransform;

class Graphic : public Component {
public:
    // Added to the node if it has none.
    RectTransform& GetRect() const;

    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // `paint` has no texture yet. Its colour is this graphic's, times the tint and the alpha of the groups above.
    virtual void Draw(DrawList& list, const Paint& paint) = 0;

    // Whether a point of the node's own space is on the graphic. Its colour plays no part.
    virtual bool Contains(Vector2 localPoint) const;

    // A second colour factor, which belongs to the control that the graphic shows.
    Color tint = Color::White();
    BlendMode blend = BlendMode::Normal;
    ColorEffects effects;

    // When clear, the pointer goes through to whatever lies behind.
    bool takesPointer = true;
    // Negative margins enlarge a small target.
    Margins hitMargins;

protected:
    // An override must call these.
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Color color = Color::White();
    mutable Ref<RectTransform> rect;
};

// Draws nothing, and only takes the pointer.
class HitArea : public Graphic {
public:
    // Adds one unless the node has a graphic that takes the pointer.
    static void Ensure(Node& node);

    void Draw(DrawList&, const Paint&) override {}
};
