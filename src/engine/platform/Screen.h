// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen (window) size in pixels and its orientation. Backends set it when
// the window opens or resizes; tests set it by hand.

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class Screen {
public:
    static int width();
    static int height();
    static ScreenOrientation orientation();
    // Portrait when taller than wide, landscape otherwise.
    static void setSize(int width, int height);
};

}  // namespace engine
