// Calls put off until the next frame, which is how loads answer.
#pragma once

#include <functional>

#include "engine/core/object.h"

// Runs `call` at the start of the next frame, in the order of posting. With an owner, it is dropped if that has gone.
void PostForNextFrame(const Object* owner, std::function<void()> call);
