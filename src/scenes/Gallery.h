// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The galleries, for looking at the art: every figure in several colours,
// plain and with each of its patterns; and the faces, with every emotion, the
// laugh and the small one-eyed face, on figure bodies.

namespace engine {
class Scene;
}

// Builds the gallery into `scene`: a camera and seven columns of figures, one
// per shape, in rows without a pattern (wearing every emotion, the laugh and the
// small face), with pattern 1 and with pattern 2.
// False (with the camera alone) when the figures' art is missing or broken;
// broken face art leaves the faces out.
bool buildGallery(engine::Scene& scene);

// Builds the face gallery into `scene`: a camera, a row of figures wearing the
// four emotions and the laugh, and a row of small figures wearing the one-eyed
// face the same ways. Their eyes blink and follow the pressed mouse, the
// laughing faces laugh on and on. False (with the camera alone) when the
// figures' or the faces' art is missing or broken.
bool buildFaceGallery(engine::Scene& scene);
