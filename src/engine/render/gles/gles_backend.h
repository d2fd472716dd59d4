// Drawing with OpenGL ES 3.0.
#pragma once

#include <memory>

#include "engine/render/render_backend.h"

// A context must be current for as long as the back end lives.
std::unique_ptr<RenderBackend> MakeGlesBackend();
