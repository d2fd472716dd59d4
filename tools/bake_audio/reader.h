// Reads the recipe of a sample, or the score of a piece of music. docs/content.md describes both.
#pragma once

#include <filesystem>

#include "sound.h"

// A mistake throws std::runtime_error, naming the file and the field.
Sound ReadSound(const std::filesystem::path& file, const std::filesystem::path& instrumentsFile);
