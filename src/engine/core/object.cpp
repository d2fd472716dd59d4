#include "engine/core/object.h"

#include <stdexcept>

#include "engine/core/type_name.h"

void Lifetime::Release(State* state) {
    if (--state->watchers == 0) delete state;
}

Object::Object() {
    lifetime.state = new Lifetime::State;
}

Object::~Object() {
    MarkDestroyed();
}

void Object::MarkDoomed() {
    if (!IsDoomed()) lifetime.state->stage = Lifetime::Stage::Doomed;
}

void Object::MarkDestroyed() {
    lifetime.state->stage = Lifetime::Stage::Destroyed;
}

void ThrowEmptyReference(const char* mangledName) {
    throw std::logic_error("An empty reference was used: " + Demangle(mangledName));
}
