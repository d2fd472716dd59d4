// Pictures that the prompts fetch from the web. An address comes from a remote record, so anything may be at its end.
#pragma once

#include <string>

#include "engine/render/sprite.h"

struct PictureAnswer;

namespace PromptPictures {

// The whole picture, pivot in the middle, or an empty sprite and the reason in `error`.
Sprite FromAnswer(const PictureAnswer& answer, std::string& error);

} // namespace PromptPictures
