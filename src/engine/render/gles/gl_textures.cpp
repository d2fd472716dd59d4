#include "engine/render/gles/gl_textures.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <stdexcept>

#include "engine/core/log.h"

namespace {

constexpr int mipmapLevels = 4; // as many as the padding in the atlases allows
constexpr std::size_t memoryBudget = 72 << 20;
constexpr int idleFramesAllowed = 1800;
constexpr int idleFramesOverBudget = 2;

void UploadLevel(const Bitmap& pixels, int level) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, pixels.size.x, pixels.size.y,
                    pixels.format == PixelFormat::Alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
}

// With its smaller mipmaps, each half the size of the one before. They are made here rather than by the device, which
// in software compiles a shader for the work and holds up the frame that first draws the texture.
void Upload(const Bitmap& picture, int levels) {
    UploadLevel(picture, 0);
    Bitmap smaller;
    for (int level = 1; level < levels; ++level) {
        smaller = (level == 1 ? picture : smaller).Halved();
        UploadLevel(smaller, level);
    }
}

// A page whose mipmaps were made as it was read.
void Upload(const ReadPage& page) {
    for (std::size_t level = 0; level < page.levels.size(); ++level) {
        UploadLevel(page.levels[level], static_cast<int>(level));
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

PageRequest RequestFor(const Texture& texture, int halvings) {
    return {
        .file = texture.File(), .size = texture.Size(), .halvings = halvings, .levels = LevelsOf(texture, halvings)};
}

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

GlTextures::GlTextures(PageReader::ReadFile read)
    : white(Texture::Dynamic({1, 1}, PixelFormat::Rgba)), reader(PageReader::DefaultWorkers(), std::move(read)) {
    std::ranges::fill(white->EditPixels().bytes, 255);
}

void GlTextures::Request(const TextureUse& use) {
    if (!use.texture || use.texture->GetKind() != Texture::Kind::Baked) return;
    const Texture& texture = *use.texture;
    const int halvings = HalvingsFor(texture, use.fewestTexels);
    if (const Copy* copy = Existing(texture); copy && copy->halvings <= halvings) return;
    if (Reading* reading = Pending(texture); reading && reading->halvings <= halvings) {
        reading->wanted = frame;
        return;
    }
    StartReading(texture, halvings);
}

bool GlTextures::CanBind(const TextureUse& use) {
    if (!use.texture || Existing(*use.texture)) return true;
    Reading* reading = Pending(*use.texture);
    return !reading || reading->page.IsReady();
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
    std::erase_if(readings, [](const auto& entry) { return entry.second.owner.expired(); });
    while (Bytes() > memoryBudget) {
        const auto oldest = std::ranges::max_element(copies, {}, idleFrames);
        if (idleFrames(*oldest) <= idleFramesOverBudget) break;
        copies.erase(oldest);
    }
}

void GlTextures::ReleaseBaked() {
    std::erase_if(copies, [](const auto& entry) { return entry.second.isBaked; });
    readings.clear();
}

std::size_t GlTextures::Bytes() const {
    std::size_t total = 0;
    for (const auto& [texture, copy] : copies) total += copy.bytes;
    return total;
}

// A page read for the last frame is on its way to the screen until the next one takes it; one read for a use that is no
// longer drawn waits for that use to come back, and holds up nothing.
std::size_t GlTextures::PagesBeingRead() const {
    return std::ranges::count_if(readings, [this](const auto& entry) {
        const Reading& reading = entry.second;
        return !reading.owner.expired() && (reading.wanted >= frame - 1 || !reading.page.IsReady());
    });
}

GlTextures::Copy* GlTextures::Existing(const Texture& texture) {
    const auto found = copies.find(&texture);
    return found == copies.end() || found->second.owner.expired() ? nullptr : &found->second;
}

GlTextures::Reading* GlTextures::Pending(const Texture& texture) {
    const auto found = readings.find(&texture);
    return found == readings.end() || found->second.owner.expired() ? nullptr : &found->second;
}

void GlTextures::StartReading(const Texture& texture, int halvings) {
    readings[&texture] = {texture.weak_from_this(), halvings, reader.Read(RequestFor(texture, halvings)), frame};
}

GlTextures::Copy& GlTextures::Prepare(const Texture& texture, int halvings) {
    Copy* copy = Existing(texture);
    if (copy && copy->halvings <= halvings) {
    } else if (texture.GetKind() != Texture::Kind::Baked) {
        copy = &(copies[&texture] = Create(texture, halvings, nullptr));
    } else {
        Reading* reading = Pending(texture);
        if (!reading || reading->halvings > halvings) {
            StartReading(texture, halvings);
            reading = Pending(texture);
        }
        // A smaller copy serves until the larger one is read.
        if (!copy || reading->page.IsReady()) {
            const int readHalvings = reading->halvings;
            const ReadPage page = reading->page.Take();
            readings.erase(&texture);
            // A page that cannot be read is reported, and stays transparent.
            if (!page.error.empty()) RunGuarded([&] { throw std::runtime_error(page.error); });
            copy = &(copies[&texture] = Create(texture, readHalvings, &page));
        }
    }
    if (std::exchange(copy->revision, texture.Revision()) != texture.Revision()) {
        glBindTexture(GL_TEXTURE_2D, copy->texture);
        Upload(texture.Pixels(), LevelsOf(texture));
    }
    copy->lastUsed = frame;
    return *copy;
}

GlTextures::Copy GlTextures::Create(const Texture& texture, int halvings, const ReadPage* page) {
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
    if (page) {
        Upload(*page);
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
