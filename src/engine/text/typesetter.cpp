/*
 * Loads nothing itself but points the font library at the platform's fonts folder.
 */
#include "engine/text/typesetter.h"

#include "engine/core/application.h"
#include "platform/platform.h"

Typesetter::Typesetter() : fonts(App().GetPlatform().AssetsFolder() / "fonts") {}
