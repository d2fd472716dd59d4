/*
 * Writes colours and texture offsets to materials that are shared or copied first.
 * MaterialColorHelper settles its target at the first colour. ColorAnimation needs one of its
 * InstantiateMaterial calls, which find the property and the target, before its sequence or Stop
 * can write. AnimatedTextureOffset copies its source at the start, hands the copy to its listeners
 * and then moves the offset on that copy.
 */
#include "framework/colors/material_colors.h"

#include "engine/time/time.h"

namespace {

Material& Required(const std::shared_ptr<Material>& material) {
    if (!material) throw std::logic_error("No material has been set");
    return *material;
}

} // namespace

void MaterialColorHelper::SetColor(std::span<const std::string> names, Color color) {
    for (const std::string& name : names) SetColor(name, color);
}

void MaterialColorHelper::SetSharedMaterial(std::shared_ptr<Material> instance) {
    // After a null instance the next colour goes to a new copy of `material`, as isShared is now
    // false.
    written = std::move(instance);
    isShared = false;
}

Material& MaterialColorHelper::Prepared() {
    // Chosen once: while `written` is set, later changes to isShared or `material` have no effect.
    if (!written) written = isShared ? material : std::make_shared<Material>(Required(material));
    return Required(written);
}

void ColorAnimation::InstantiateMaterial() {
    colorID = Material::PropertyId(colorName);
    updated = material;
    if (!renderer) return;
    if (!material && nullMaterialID != 0)
        throw std::out_of_range("nullMaterialID is not one of the renderer's materials");
    const std::shared_ptr<Material>& own = renderer->OwnMaterial();
    // A matching start of the name is enough: a renderer's "Glow 2" counts as "Glow", and the
    // renderer's own material is animated.
    if (!material || own->name.starts_with(material->name)) updated = own;
}

std::shared_ptr<Material> ColorAnimation::InstantiateMaterial(const Material& source) {
    colorID = Material::PropertyId(colorName);
    updated = std::make_shared<Material>(source);
    return updated;
}

void ColorAnimation::StartAnim(Color from, Color to) {
    startColor = from;
    toColor = to;
    StartAnim();
}

void ColorAnimation::Stop(Color set) {
    // Stopped first, or a running sequence would write over this colour at its next frame.
    StopAllSequences();
    Write(set);
}

void ColorAnimation::OnStart() {
    if (autoInstantiate) InstantiateMaterial();
}

Sequence ColorAnimation::Run() {
    const float end = animationCurve.EndTime();
    for (float timer = 0; timer < end || noStop;) {
        Write(Math::Lerp(startColor, toColor, animationCurve.Evaluate(timer)));
        timer += Time::Delta() * speed;
        co_await NextFrame();
    }
}

void ColorAnimation::Write(Color color) const {
    Required(updated).SetColor(colorID, color);
}

void AnimatedTextureOffset::OnStart() {
    material = std::make_shared<Material>(Required(sourceMaterial));
    textureNameID = Material::PropertyId(textureName);
    value = material->TextureOffset(textureNameID);
    setMaterial.Invoke(material);
}

void AnimatedTextureOffset::OnUpdate() {
    constexpr float wrap = 10; // whole repeats, so that the offset keeps its precision
    value += speed * Time::Delta();
    // The remainder keeps its sign, so scrolling backwards stays between -10 and 0.
    value = {std::fmod(value.x, wrap), std::fmod(value.y, wrap)};
    Required(material).SetTextureOffset(textureNameID, value);
}
