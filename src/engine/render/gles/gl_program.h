// The one shader of the game, compiled with only the features that a batch uses: software GL pays for every line of a
// shader at every pixel.
#pragma once

#include <compare>

#include <GLES3/gl3.h>

#include "engine/render/batcher.h"

class GlProgram {
public:
    struct Features {
        int textures = 1;
        bool distanceField = false;
        bool effects = false;
        bool mask = false;

        auto operator<=>(const Features&) const = default;
    };

    // A batch's textures are on the units before this one.
    static constexpr int maskUnit = Batch::maxTextures;

    // Throws when the device refuses the shader.
    explicit GlProgram(const Features& features);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const;
    // These two need the program in use.
    void SetEffects(const ColorEffects& effects) const;
    void SetMask(const BatchMask& mask) const;

private:
    GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

    GLuint program;
};
