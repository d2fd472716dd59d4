// Owns one OpenGL object.
#pragma once

#include <utility>

#include <GLES3/gl3.h>

// Declaring the move constructor rules out copying, so a name has one owner at a time. Name 0
// means that nothing is owned.
class GlObject {
public:
    using Generate = void (*)(GLsizei, GLuint*);
    using Delete = void (*)(GLsizei, const GLuint*);

    GlObject() = default;
    GlObject(Generate generate, Delete destroy) : destroy(destroy) { generate(1, &name); }
    GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)), destroy(other.destroy) {}
    // The old object ends up in the parameter, whose destructor deletes it.
    GlObject& operator=(GlObject other) noexcept {
        std::swap(name, other.name);
        std::swap(destroy, other.destroy);
        return *this;
    }
    ~GlObject() {
        if (name != 0) destroy(1, &name);
    }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
    Delete destroy = nullptr;
};
