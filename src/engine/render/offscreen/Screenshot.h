// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture of a scene as its main camera sees it now, drawn offscreen and
// saved as a PNG. Drawing changes nothing in the scene, but the Screen takes
// the picture's size (as with any Graphics, it follows the backend); the
// scene's own Graphics sets it back as its next frame begins.

#include <filesystem>

#include "engine/core/Scene.h"

namespace engine {

// False (with an error line) when the file cannot be written whole; no
// partial file is left then.
bool saveScreenshot(Scene& scene, const std::filesystem::path& file, int width, int height);

}  // namespace engine
