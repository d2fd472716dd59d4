// Ways to set and animate the properties of materials.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/math/animation_curve.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

using MaterialEvent = Event<const std::shared_ptr<Material>&>;

// Sets colours on a material that all its users share, or on a private copy of it.
class MaterialColorHelper {
public:
    void SetColor(int colorID, Color color) { Prepared().SetColor(colorID, color); }
    void SetColor(std::string_view name, Color color) { SetColor(Material::PropertyId(name), color); }
    void SetColor(std::span<const std::string> names, Color color);

    // Writes to this material from now on.
    void SetSharedMaterial(std::shared_ptr<Material> instance);

    // The one that is written; none before the first colour.
    const std::shared_ptr<Material>& GetMaterial() const { return written; }

    bool isShared = true;
    std::shared_ptr<Material> material;

private:
    Material& Prepared();

    std::shared_ptr<Material> written;
};

class SetMaterialColors : public Component {
public:
    void SetColor(int colorID, Color color) { setColors.SetColor(colorID, color); }
    void SetColor(std::string_view name, Color color) { setColors.SetColor(name, color); }
    void SetColor(std::span<const std::string> names, Color color) { setColors.SetColor(names, color); }

    MaterialColorHelper setColors;
};

// Blends one colour of a material along a curve.
class ColorAnimation : public Component {
public:
    // Animates the renderer's own copy of its material if that is the one meant, and else `material` itself.
    void InstantiateMaterial();

    // Animates a new copy of `source`, and answers it.
    std::shared_ptr<Material> InstantiateMaterial(const Material& source);

    // Each start runs beside any earlier one.
    void StartAnim() { StartSequence(Run()); }
    void StartAnim(Color from, Color to);
    void Stop(Color set);

    Ref<Renderer> renderer;
    std::shared_ptr<Material> material;
    bool autoInstantiate = true;
    Color startColor;
    Color toColor;
    AnimationCurve animationCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    float speed = 1;     // curve time a second
    bool noStop = false; // goes on past the last key
    std::string colorName{Material::mainColor};
    int nullMaterialID = 0; // which of the renderer's materials, without `material`; a renderer has only one

protected:
    void OnStart() override;

private:
    Sequence Run();
    void Write(Color color) const;

    std::shared_ptr<Material> updated;
    int colorID = 0;
};

// Scrolls a texture on a private copy of a material.
class AnimatedTextureOffset : public Component {
public:
    const std::shared_ptr<Material>& SharedMaterial() const { return material; }

    Vector2 speed{1};
    std::shared_ptr<Material> sourceMaterial;
    std::string textureName{Material::mainTexture};

    // Raised at the start, for the listeners to put the copy on their renderers.
    MaterialEvent setMaterial;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    std::shared_ptr<Material> material;
    int textureNameID = 0;
    Vector2 value;
};
