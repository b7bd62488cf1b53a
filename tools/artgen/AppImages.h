// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The images outside the atlases: the "Empty" cover sprite and the app icon.

#include "Canvas.h"

namespace artgen {

// Opaque white, tinted and scaled up into a full-screen cover. Large enough
// that at 100 pixels per unit the cover's scale of 1000 spans the view.
inline constexpr int kEmptySide = 128;
inline constexpr int kIconSide = 256;
// The sizes the desktop's icon theme looks for, besides the scalable drawing.
inline constexpr int kIconThemeSides[] = {16, 24, 32, 48, 64, 128, 256, 512};
// The desktop knows the icon by the app's id.
inline constexpr const char* kIconName = "com.lumowick.pebblejar";

Image emptyImage();
// A smiling circle figure on a bright tile, composed from the figure and face
// images exactly as a figure is drawn in play.
Image iconImage();

}  // namespace artgen
