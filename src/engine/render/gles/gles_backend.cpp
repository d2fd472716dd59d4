/*
 * Draws the batches of a pass with OpenGL, through one vertex array and two buffers that are
 * refilled for each pass. `Draw` asks for the textures of the whole pass first, then prepares the
 * target, sends all the geometry in one go and walks the batches in order, setting program,
 * textures, blending and scissor before each draw call. `GlTextures` keeps the textures from pass
 * to pass, and `EndFrame` lets it drop idle ones. `BeginPass` has to run before `SetState`, which
 * moves each clip by the origin stored there.
 */
#include "engine/render/gles/gles_backend.h"

#include <algorithm>
#include <cstddef>
#include <map>

#include "engine/render/gles/gl_program.h"
#include "engine/render/gles/gl_textures.h"

namespace {

// GL takes offsets into a buffer as pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): the pointer is only an offset
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Byte attributes are normalised, so 255 reaches the shader as 1, while floats pass unchanged.
    // The call also records the buffer now bound to `GL_ARRAY_BUFFER` as the source of the
    // attribute.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(BatchVertex), BufferOffset(offset));
}

template <class Item>
void Fill(GLenum buffer, const std::vector<Item>& items) {
    // Replaces the buffer's whole store, so the size may differ from pass to pass, and draws
    // already queued still read the old contents.
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(Item)), items.data(), GL_STREAM_DRAW);
}

class GlesBackend : public RenderBackend {
public:
    explicit GlesBackend(PageReader::ReadFile read);

    void Draw(const RenderPass& pass, const Batcher& batches) override;
    Bitmap Read(const Texture& renderTarget) override;
    void EndFrame() override { textures.EndFrame(); }
    void ReleaseTextures() override { textures.ReleaseBaked(); }
    std::size_t TextureBytes() const override { return textures.Bytes(); }
    std::size_t PagesBeingRead() const override { return textures.PagesBeingRead(); }

private:
    void BeginPass(const RenderPass& pass);
    void SendGeometry(const Batcher& batches);
    void SetState(const Batch& batch, const std::vector<BatchMask>& masks);
    bool CanBind(const Batch& batch, const std::vector<BatchMask>& masks);

    GlObject vertexArray{glGenVertexArrays, glDeleteVertexArrays};
    GlObject vertexBuffer{glGenBuffers, glDeleteBuffers};
    GlObject indexBuffer{glGenBuffers, glDeleteBuffers};
    GlTextures textures;
    // Filled as batches first need a combination of features.
    std::map<GlProgram::Features, GlProgram> programs;
    std::vector<std::uint32_t> indices;
    Vector2Int origin; // of the current pass
};

GlesBackend::GlesBackend(PageReader::ReadFile read) : textures(std::move(read)) {
    // The vertex array comes first because it records the index buffer binding and the attributes
    // that follow.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(BatchVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(BatchVertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, color));
    DescribeAttribute(3, 3, GL_UNSIGNED_BYTE, offsetof(BatchVertex, edge));
}

void GlesBackend::Draw(const RenderPass& pass, const Batcher& batches) {
    // Every page that the pass lacks is read at once, each on its own worker.
    for (const Batch& batch : batches.All()) {
        for (int slot = 0; slot < batch.textureCount; ++slot) textures.Request(batch.textures[slot]);
    }
    for (const BatchMask& mask : batches.Masks()) textures.Request({mask.texture});
    BeginPass(pass);
    SendGeometry(batches);
    // Counted in indices, and moved on for skipped batches too. After a batch of 6 indices the
    // next starts at byte 6 * 4 = 24, whether or not the first was drawn.
    std::size_t first = 0;
    for (const Batch& batch : batches.All()) {
        // A pass that does not wait leaves out a batch whose pages are still being read. One that
        // waits goes on to `SetState`, where binding blocks until the page is in.
        if (pass.waitsForPages || CanBind(batch, batches.Masks())) {
            SetState(batch, batches.Masks());
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                           BufferOffset(first * sizeof(std::uint32_t)));
        }
        first += batch.indices.size();
    }
    glDisable(GL_SCISSOR_TEST);
}

// Throws for anything but a render target, through `BindAsTarget`.
Bitmap GlesBackend::Read(const Texture& renderTarget) {
    textures.BindAsTarget(renderTarget);
    Bitmap bitmap(renderTarget.Size());
    const Vector2Int size = bitmap.size;
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    // GL returns the bottom row first, so rows are swapped about the middle. Of 5 rows, 0 trades
    // with 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(bitmap.Pixel(0, y), bitmap.Pixel(0, y + 1), bitmap.Pixel(0, size.y - 1 - y));
    }
    return bitmap;
}

void GlesBackend::BeginPass(const RenderPass& pass) {
    if (pass.target) {
        textures.BindAsTarget(*pass.target);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(pass.origin.x, pass.origin.y, pass.size.x, pass.size.y);
    origin = pass.origin;
    glEnable(GL_SCISSOR_TEST);
    // Clearing ignores the viewport but obeys the scissor, so this must be set before `glClear` to
    // keep the clear inside the pass's area.
    glScissor(pass.origin.x, pass.origin.y, pass.size.x, pass.size.y);
    if (const std::optional<Color>& color = pass.clearColor) {
        // The blending below expects colours already multiplied by their alpha, so the clear
        // colour is too: a red of 1 at alpha 0.5 is stored as 0.5.
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlesBackend::SendGeometry(const Batcher& batches) {
    indices.clear();
    // Joined without rebasing, as the indices of all batches point into the one shared vertex
    // list.
    for (const Batch& batch : batches.All()) indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    // `GL_ELEMENT_ARRAY_BUFFER` means the index buffer of the bound vertex array, so this has to
    // precede the second `Fill`.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    Fill(GL_ARRAY_BUFFER, batches.Vertices());
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices);
}

void GlesBackend::SetState(const Batch& batch, const std::vector<BatchMask>& masks) {
    const BatchState& state = batch.state;
    const GlProgram::Features features{batch.textureCount, state.distanceField, state.effects.IsActive(),
                                       state.region.mask >= 0};
    // The program is only constructed when the map has none for these features; later batches with
    // the same ones find it there.
    const GlProgram& program = programs.try_emplace(features, features).first->second;
    program.Use();
    for (int slot = 0; slot < batch.textureCount; ++slot) textures.Bind(batch.textures[slot], slot);
    if (features.effects) program.SetEffects(state.effects);
    if (features.mask) {
        const BatchMask& mask = masks[state.region.mask];
        textures.Bind({mask.texture}, GlProgram::maskUnit);
        program.SetMask(mask);
    }
    // Set either way, since the state left by the batch before would otherwise carry over.
    if (state.opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
    }
    // The clip counts from the pass's corner, the scissor from the target's. With an origin of
    // 250, a clip that starts at 10 gives a scissor at 260.
    const Vector2Int corner = Vector2Int(state.region.clip.min) + origin;
    const Vector2Int size = state.region.clip.Size();
    glScissor(corner.x, corner.y, size.x, size.y);
}

bool GlesBackend::CanBind(const Batch& batch, const std::vector<BatchMask>& masks) {
    for (int slot = 0; slot < batch.textureCount; ++slot) {
        if (!textures.CanBind(batch.textures[slot])) return false;
    }
    // A negative mask means none, and is tested first so that it never indexes the list.
    return batch.state.region.mask < 0 || textures.CanBind({masks[batch.state.region.mask].texture});
}

} // namespace

std::unique_ptr<RenderBackend> MakeGlesBackend(PageReader::ReadFile read) {
    return std::make_unique<GlesBackend>(std::move(read));
}
