/*
 * Makes sprites from names or textures, and answers hit tests on their opacity. AlphaAt turns a
 * point into a pixel of the sprite's part of its page. For baked art it reads the file once and
 * keeps the alpha in the data that copies of the sprite share.
 */
#include "engine/render/sprite.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/art_catalogue.h"
#include "engine/render/texture.h"

namespace {

std::vector<std::uint8_t> ReadAlpha(const Texture& texture, Vector2Int topLeft, Vector2Int size) {
    const Bitmap page = Bitmap::Read(texture.File());
    std::vector<std::uint8_t> alpha;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) alpha.push_back(page.Pixel(topLeft.x + x, topLeft.y + y)[3]);
    }
    return alpha;
}

} // namespace

Sprite::Sprite(std::string_view name) : Sprite(Find(name)) {
    if (data || name.empty()) return;
    Log::Error(fmt::format("There is no sprite named \"{}\".", name));
    *this = Sprite(SpriteData{.name = std::string(name)});
}

Sprite::Sprite(SpriteData data) : data(std::make_shared<const SpriteData>(std::move(data))) {}

Sprite Sprite::Find(std::string_view name) {
    return name.empty() ? Sprite() : ArtCatalogue::Baked().FindSprite(name);
}

Sprite Sprite::FromTexture(std::shared_ptr<const Texture> texture) {
    if (!texture) return {};
    return Sprite(SpriteData{.texture = texture, .uv = texture->Uv(), .size = texture->Size()});
}

float Sprite::AlphaAt(Vector2 point) const {
    const Texture* texture = GetTexture();
    if (!texture || texture->GetKind() == Texture::Kind::RenderTarget) return 1;

    const Vector2 pageSize = texture->Size();
    // Rows count from the top, so max.y is the top edge and the smaller number, hence the abs
    // below. On a page of 256, uv (0.25, 0.1875) to (0.3125, 0.125) gives top left (64, 32) and
    // size 16 by 16.
    const Vector2Int topLeft = glm::round(Vector2(Uv().min.x, Uv().max.y) * pageSize);
    const Vector2Int size = glm::round(glm::abs(Uv().Size()) * pageSize);
    const Vector2 fromTop = glm::clamp(Vector2(point.x, 1 - point.y), 0.0f, 1.0f);
    // A fraction of 1 would land one past the end: 16 of 16 becomes pixel 15.
    const Vector2Int pixel = glm::min(Vector2Int(fromTop * Vector2(size)), size - 1);
    // These pixels can be edited, so they are looked up afresh and not kept.
    if (texture->GetKind() != Texture::Kind::Baked) {
        return texture->Pixels().ColorAt(topLeft.x + pixel.x, topLeft.y + pixel.y).a;
    }
    if (data->alpha.empty()) data->alpha = ReadAlpha(*texture, topLeft, size);
    // Rows from the top, as ReadAlpha stored them: pixel (3, 2) of a sprite 16 wide is at 35.
    return data->alpha[pixel.y * size.x + pixel.x] / 255.0f;
}

const SpriteData& Sprite::Empty() {
    static const SpriteData empty;
    return empty;
}
