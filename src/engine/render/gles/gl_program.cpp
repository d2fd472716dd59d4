/*
 * Builds a shader program for one set of features and fills its uniforms. The constructor puts the
 * features in front of both sources as macros, so that code for unused ones is left out, then
 * links and sets the texture units, which stay with the program. Uniforms are looked up by name at
 * each call; a name the program lacks gives -1, and GL ignores values set there.
 */
#include "engine/render/gles/gl_program.h"

#include <stdexcept>

#include <fmt/format.h>

namespace {

// position.z carries w, by which GL divides, and depth is 0 throughout. maskPoint stays undivided
// until the fragment shader, so that it is interpolated correctly in perspective.
constexpr const char* vertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec3 vertexExtra;
uniform mat3 clipToMask;
out vec2 uv;
out vec4 color;
flat out vec3 extra;
out vec3 maskPoint;

void main() {
    gl_Position = vec4(position.xy, 0.0, position.z);
    uv = vertexUv;
    color = vertexColor;
    extra = vertexExtra;
    maskPoint = clipToMask * position;
}
)";

// MaskAlpha adds up three spans per axis: with positions 0, 10, 90, 100 and uvs 0, 0.25, 0.75, 1,
// point 50 gives 0.25 + 0.25 + 0 = 0.5. Both textures are read before the choice, because picking
// a mipmap needs derivatives, which are undefined inside such a branch. Colours are premultiplied,
// so flash is scaled by alpha and the mask scales all four channels. The 1e-4 keeps the two edges
// of smoothstep apart.
constexpr const char* fragmentSource = R"(
precision highp float;
uniform sampler2D textures[TEXTURES];
uniform vec4 desaturation; // the tint, and how far the picture goes to it
uniform vec4 flash;
uniform sampler2D maskTexture;
uniform vec2 maskPositions[4];
uniform vec2 maskUvs[4];
uniform bool maskInverted;
in vec2 uv;
in vec4 color;
flat in vec3 extra; // the edge and softness of a distance field, and the texture slot
in vec3 maskPoint;
out vec4 result;

// One mipmap is read, for speed. The bias picks the one that is shrunk by between one and two, never a stretched one.
const float bias = -0.45;

float MaskAlpha() {
    vec2 point = maskPoint.xy / maskPoint.z;
    vec2 at = maskUvs[0];
    for (int i = 0; i < 3; ++i) {
        vec2 along = (point - maskPositions[i]) / max(maskPositions[i + 1] - maskPositions[i], 1e-6);
        at += (maskUvs[i + 1] - maskUvs[i]) * clamp(along, 0.0, 1.0);
    }
    vec2 inside = step(maskPositions[0], point) * step(point, maskPositions[3]);
    float alpha = textureLod(maskTexture, at, 0.0).a * inside.x * inside.y;
    return maskInverted ? 1.0 - alpha : alpha;
}

void main() {
    vec4 texel = texture(textures[0], uv, bias);
#if TEXTURES > 1
    vec4 second = texture(textures[1], uv, bias);
    if (extra.z > 0.0) texel = second;
#endif
#if DISTANCE_FIELD
    float width = 0.7 * length(vec2(dFdx(texel.a), dFdy(texel.a))) + extra.y + 1e-4;
    texel = vec4(smoothstep(extra.x - width, extra.x + width, texel.a));
#endif
#if EFFECTS
    texel.rgb = mix(texel.rgb, dot(texel.rgb, vec3(0.299, 0.587, 0.114)) * desaturation.rgb, desaturation.a);
    texel.rgb = mix(min(texel.rgb, texel.a), flash.rgb * texel.a, flash.a);
#endif
#if MASK
    texel *= MaskAlpha();
#endif
    result = texel * color;
}
)";

// A failed compile shows up as a failed link, which the constructor checks. glDeleteShader only
// marks the shader, which lives on while attached.
void AttachShader(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

GlProgram::GlProgram(const Features& features) : program(glCreateProgram()) {
    static_assert(Batch::maxTextures == 2, "The fragment shader chooses between two textures.");
    // #version has to be the very first line. {:d} writes the flags as 0 or 1, which #if can test.
    const std::string header = fmt::format(
        "#version 300 es\n#define TEXTURES {}\n#define DISTANCE_FIELD {:d}\n#define EFFECTS {:d}\n#define MASK {:d}\n",
        features.textures, features.distanceField, features.effects, features.mask);
    AttachShader(program, GL_VERTEX_SHADER, header + vertexSource);
    AttachShader(program, GL_FRAGMENT_SHADER, header + fragmentSource);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        // The destructor does not run when the constructor throws, so the program is deleted here.
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("The graphics device refused a shader: {}", message.data()));
    }

    constexpr std::array<GLint, Batch::maxTextures> units{0, 1};
    // glUniform calls act on the program in use, so this comes first.
    Use();
    glUniform1iv(Uniform("textures"), features.textures, units.data());
    glUniform1i(Uniform("maskTexture"), maskUnit);
}

GlProgram::~GlProgram() {
    glDeleteProgram(program);
}

void GlProgram::Use() const {
    glUseProgram(program);
}

void GlProgram::SetEffects(const ColorEffects& effects) const {
    const Color tint = effects.desaturatedTint * effects.desaturatedBrightness;
    glUniform4f(Uniform("desaturation"), tint.r, tint.g, tint.b, effects.desaturation);
    glUniform4f(Uniform("flash"), effects.flash.r, effects.flash.g, effects.flash.b, effects.flash.a);
}

void GlProgram::SetMask(const BatchMask& mask) const {
    // glm stores a matrix column by column, as GL expects, so nothing is transposed.
    glUniformMatrix3fv(Uniform("clipToMask"), 1, GL_FALSE, &mask.clipToPlane[0].x);
    glUniform2fv(Uniform("maskPositions"), 4, &mask.positions[0].x);
    glUniform2fv(Uniform("maskUvs"), 4, &mask.uvs[0].x);
    glUniform1i(Uniform("maskInverted"), mask.inverted);
}
