#pragma once
// The figure gallery: every figure in several colours, plain and with each of
// its patterns, for looking at the art.

#include <filesystem>

namespace engine {
class Scene;
}

// Builds the gallery into `scene`: a camera and seven columns of figures, one
// per shape, in rows without a pattern, with pattern 1 and with pattern 2.
// False (with the camera alone) when the figure art is missing.
bool BuildGallery(engine::Scene& scene);

// Draws the gallery offscreen at width x height pixels into a PNG; false when
// the figure art is missing or the file cannot be written.
bool RenderGallery(const std::filesystem::path& file, int width, int height);
