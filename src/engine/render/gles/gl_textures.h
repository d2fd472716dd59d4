// The device's copies of the textures: made when first drawn, and dropped when their texture dies. Baked ones are also
// dropped when they go unused, the sooner the more memory they take together, and are only kept as large as they have
// been drawn: a hero on the field takes a sixteenth of the memory that it does on its own page. Baked pages are read
// from their files on worker threads: `Request` starts the reads that a frame needs, and `CanBind` tells which are in.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <unordered_map>

#include "engine/render/batcher.h"
#include "engine/render/gles/gl_object.h"
#include "engine/render/page_reader.h"
#include "engine/render/texture.h"

class GlTextures {
public:
    explicit GlTextures(PageReader::ReadFile read);

    // Starts reading a baked page that is not on the device, or not as large as this use wants it.
    void Request(const TextureUse& use);
    // Whether binding it would not wait for a page being read. A copy smaller than the use wants will do meanwhile.
    bool CanBind(const TextureUse& use);
    // Null is plain white. Waits for a page still being read.
    void Bind(const TextureUse& use, int unit);
    void BindAsTarget(const Texture& renderTarget);

    void EndFrame();
    void ReleaseBaked();
    std::size_t Bytes() const;
    std::size_t PagesBeingRead() const;

private:
    struct Copy {
        std::weak_ptr<const Texture> owner;
        GlObject texture;
        GlObject framebuffer; // of a render target
        bool isBaked = false;
        int halvings = 0;
        std::size_t bytes = 0;
        int revision = 0;
        std::int64_t lastUsed = 0; // frame
    };

    struct Reading {
        std::weak_ptr<const Texture> owner;
        int halvings = 0;
        PendingPage page;
        std::int64_t wanted = 0; // the last frame that asked for it
    };

    // Null when there is none, or it belongs to a dead texture that had this address.
    Copy* Existing(const Texture& texture);
    Reading* Pending(const Texture& texture);
    void StartReading(const Texture& texture, int halvings);
    // May change what is bound to the active texture unit, and the framebuffer being read.
    Copy& Prepare(const Texture& texture, int halvings = 0);
    static Copy Create(const Texture& texture, int halvings, const ReadPage* page);

    std::shared_ptr<Texture> white;
    std::unordered_map<const Texture*, Copy> copies;
    std::unordered_map<const Texture*, Reading> readings;
    std::int64_t frame = 0;
    PageReader reader; // last, so that its workers stop before the readings go
};
