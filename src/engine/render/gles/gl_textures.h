// The device's copies of the textures: made when first drawn, and dropped when their texture dies. Baked ones are also
// dropped when they go unused, the sooner the more memory they take together, and are only kept as large as they have
// been drawn: a hero on the field takes a sixteenth of the memory that it does on its own page.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/batcher.h"
#include "engine/render/gles/gl_object.h"
#include "engine/render/texture.h"

class GlTextures {
public:
    GlTextures();

    // Null is plain white.
    void Bind(const TextureUse& use, int unit);
    void BindAsTarget(const Texture& renderTarget);

    void EndFrame();
    void ReleaseBaked();
    std::size_t Bytes() const;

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

    // May change what is bound to the active texture unit, and the framebuffer being read.
    Copy& Prepare(const Texture& texture, int halvings = 0);
    static Copy Create(const Texture& texture, int halvings);

    std::shared_ptr<Texture> white;
    std::unordered_map<const Texture*, Copy> copies;
    std::int64_t frame = 0;
};
