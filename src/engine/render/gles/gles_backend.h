// Drawing with OpenGL ES 3.0.
#pragma once

#include <memory>

#include "engine/render/page_reader.h"
#include "engine/render/render_backend.h"

// A context must be current for as long as the back end lives. Atlas pages are read from their files by `read`.
std::unique_ptr<RenderBackend> MakeGlesBackend(PageReader::ReadFile read = Bitmap::Read);
