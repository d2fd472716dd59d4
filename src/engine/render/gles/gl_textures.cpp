#include "engine/render/gles/gl_textures.h"

#include <algorithm>
#include <bit>
#include <future>
#include <stdexcept>

#include "engine/core/log.h"

namespace {

constexpr int mipmapLevels = 4; // as many as the padding in the atlases allows
constexpr std::size_t memoryBudget = 72 << 20;
constexpr int idleFramesAllowed = 1800;
constexpr int idleFramesOverBudget = 2;

// The picture and its smaller mipmaps, each half the size of the one before. They are made here rather than by the
// device, which in software compiles a shader for the work and holds up the frame that first draws the texture.
std::vector<Bitmap> Mipmaps(Bitmap picture, int levels) {
    std::vector<Bitmap> chain;
    chain.reserve(levels);
    chain.push_back(std::move(picture));
    while (std::ssize(chain) < levels) chain.push_back(chain.back().Halved());
    return chain;
}

void UploadLevel(const Bitmap& pixels, int level) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, pixels.size.x, pixels.size.y,
                    pixels.format == PixelFormat::Alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
}

void Upload(const std::vector<Bitmap>& mipmaps) {
    for (int level = 0; level < std::ssize(mipmaps); ++level) UploadLevel(mipmaps[level], level);
}

void Upload(const Bitmap& picture, int levels) {
    UploadLevel(picture, 0);
    Bitmap smaller;
    for (int level = 1; level < levels; ++level) {
        smaller = (level == 1 ? picture : smaller).Halved();
        UploadLevel(smaller, level);
    }
}

// Each mipmap halves both sides, so the shorter one bounds how many there can be. The halvings are the largest ones
// left out.
int LevelsOf(const Texture& texture, int halvings = 0) {
    if (texture.GetKind() != Texture::Kind::Baked && texture.GetKind() != Texture::Kind::Picture) return 1;
    const auto shortest = static_cast<unsigned>(std::min(texture.Size().x, texture.Size().y));
    return std::max(std::min<int>(std::bit_width(shortest), mipmapLevels) - halvings, 1);
}

// How many of the largest mipmaps would go unread.
int HalvingsFor(const Texture& texture, float texelsPerPixel) {
    if (texture.GetKind() != Texture::Kind::Baked) return 0;
    return texelsPerPixel >= 16 ? 2 : texelsPerPixel >= 3.9f ? 1 : 0;
}

// A baked page as the device takes it: decoded, shrunk and with its mipmaps. It may be made on another thread.
struct Page {
    std::vector<Bitmap> mipmaps;
    std::exception_ptr error; // reported by the main thread
};

// A page that cannot be read stays transparent.
Page ReadPage(const std::filesystem::path& file, Vector2Int size, int halvings, int levels) {
    Page page;
    Bitmap pixels;
    try {
        pixels = Bitmap::Read(file);
        if (pixels.size != size) throw std::runtime_error(file.string() + " has the wrong size.");
    } catch (...) {
        page.error = std::current_exception();
        pixels = Bitmap(size);
    }
    for (int i = 0; i < halvings; ++i) pixels = pixels.Halved();
    page.mipmaps = Mipmaps(std::move(pixels), levels);
    return page;
}

struct PageRequest {
    const Texture* texture = nullptr;
    int halvings = 0;
};

void SetSampling(const Texture& texture) {
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (texture.Pixels().format != PixelFormat::Alpha) return;
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

} // namespace

GlTextures::GlTextures() : white(Texture::Dynamic({1, 1}, PixelFormat::Rgba)) {
    std::ranges::fill(white->EditPixels().bytes, 255);
}

void GlTextures::Bind(const TextureUse& use, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    const Texture& texture = use.texture ? *use.texture : *white;
    const Copy& copy = Prepare(texture, HalvingsFor(texture, use.fewestTexels));
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    // Choosing a mipmap for each pixel is slow in software, and needless down to half size.
    const bool isShrunk = use.mostTexels > 4.2f * static_cast<float>(1 << 2 * copy.halvings);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isShrunk ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void GlTextures::BindAsTarget(const Texture& renderTarget) {
    if (renderTarget.GetKind() != Texture::Kind::RenderTarget) {
        throw std::invalid_argument("Only a render target can be drawn into.");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, Prepare(renderTarget).framebuffer);
}

void GlTextures::EndFrame() {
    ++frame;
    const auto idleFrames = [this](const auto& entry) {
        return entry.second.isBaked ? frame - entry.second.lastUsed : 0;
    };
    std::erase_if(copies, [&](const auto& entry) {
        return entry.second.owner.expired() || idleFrames(entry) > idleFramesAllowed;
    });
    while (Bytes() > memoryBudget) {
        const auto oldest = std::ranges::max_element(copies, {}, idleFrames);
        if (idleFrames(*oldest) <= idleFramesOverBudget) break;
        copies.erase(oldest);
    }
}

void GlTextures::ReleaseBaked() {
    std::erase_if(copies, [](const auto& entry) { return entry.second.isBaked; });
}

std::size_t GlTextures::Bytes() const {
    std::size_t total = 0;
    for (const auto& [texture, copy] : copies) total += copy.bytes;
    return total;
}

void GlTextures::LoadPages(const Batcher& batches) {
    std::vector<PageRequest> requests;
    const auto request = [&](const Texture* texture, int halvings) {
        if (!texture || texture->GetKind() != Texture::Kind::Baked || !NeedsCopy(*texture, halvings)) return;
        const auto known = std::ranges::find(requests, texture, &PageRequest::texture);
        if (known == requests.end()) {
            requests.push_back({texture, halvings});
        } else {
            known->halvings = std::min(known->halvings, halvings);
        }
    };
    for (const Batch& batch : batches.All()) {
        for (const TextureUse& use : std::span(batch.textures).first(batch.textureCount)) {
            if (use.texture) request(use.texture, HalvingsFor(*use.texture, use.fewestTexels));
        }
    }
    for (const BatchMask& mask : batches.Masks()) request(mask.texture, 0);
    if (requests.empty()) return;

    // Decoding is most of the work of a new page, and each is decoded on a thread of its own.
    std::vector<std::future<Page>> pages;
    for (const PageRequest& wanted : requests) {
        const Texture& texture = *wanted.texture;
        pages.push_back(std::async(std::launch::async, ReadPage, texture.File(), texture.Size(), wanted.halvings,
                                   LevelsOf(texture, wanted.halvings)));
    }
    for (std::size_t i = 0; i < requests.size(); ++i) {
        Page page = pages[i].get();
        if (page.error) RunGuarded([&] { std::rethrow_exception(page.error); });
        copies[requests[i].texture] = Create(*requests[i].texture, requests[i].halvings, std::move(page.mipmaps));
    }
}

bool GlTextures::NeedsCopy(const Texture& texture, int halvings) const {
    const auto copy = copies.find(&texture);
    // Expired: the copy of a dead texture that had this address.
    return copy == copies.end() || copy->second.owner.expired() || copy->second.halvings > halvings;
}

GlTextures::Copy& GlTextures::Prepare(const Texture& texture, int halvings) {
    if (NeedsCopy(texture, halvings)) {
        std::vector<Bitmap> mipmaps;
        if (texture.GetKind() == Texture::Kind::Baked) {
            Page page = ReadPage(texture.File(), texture.Size(), halvings, LevelsOf(texture, halvings));
            if (page.error) RunGuarded([&] { std::rethrow_exception(page.error); });
            mipmaps = std::move(page.mipmaps);
        }
        copies[&texture] = Create(texture, halvings, std::move(mipmaps));
    }
    Copy& copy = copies[&texture];
    if (std::exchange(copy.revision, texture.Revision()) != texture.Revision()) {
        glBindTexture(GL_TEXTURE_2D, copy.texture);
        Upload(texture.Pixels(), LevelsOf(texture));
    }
    copy.lastUsed = frame;
    return copy;
}

GlTextures::Copy GlTextures::Create(const Texture& texture, int halvings, std::vector<Bitmap> pages) {
    const Vector2Int size = texture.Size() >> halvings;
    const PixelFormat format = texture.Pixels().format;
    const int levels = LevelsOf(texture, halvings);
    const std::size_t baseBytes = static_cast<std::size_t>(size.x) * size.y * static_cast<int>(format);
    Copy copy{.owner = texture.weak_from_this(),
              .texture = {glGenTextures, glDeleteTextures},
              .isBaked = texture.GetKind() == Texture::Kind::Baked,
              .halvings = halvings,
              .bytes = levels > 1 ? baseBytes * 4 / 3 : baseBytes,
              .revision = texture.Revision()};

    glBindTexture(GL_TEXTURE_2D, copy.texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, format == PixelFormat::Alpha ? GL_R8 : GL_RGBA8, size.x, size.y);
    SetSampling(texture);
    if (copy.isBaked) {
        Upload(pages);
    } else if (texture.GetKind() != Texture::Kind::RenderTarget) {
        Upload(texture.Pixels(), levels);
    } else {
        Upload(Bitmap(size), levels);
        copy.framebuffer = {glGenFramebuffers, glDeleteFramebuffers};
        glBindFramebuffer(GL_READ_FRAMEBUFFER, copy.framebuffer);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture, 0);
    }
    return copy;
}
