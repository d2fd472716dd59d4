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

void Object::SetDoomed(bool doomed) {
    if (!IsDestroyed()) lifetime.state->stage = doomed ? Lifetime::Stage::Doomed : Lifetime::Stage::Alive;
}

void Object::MarkDestroyed() {
    lifetime.state->stage = Lifetime::Stage::Destroyed;
}

void ThrowEmptyReference(const char* mangledName) {
    throw std::logic_error("An empty reference was used: " + Demangle(mangledName));
}
