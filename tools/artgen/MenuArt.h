#pragma once
// The menu's shapes: white, so that the menu tints them to any colour, and
// large enough to stay crisp on a 4K screen.

#include <vector>

#include "Canvas.h"

namespace artgen {

inline constexpr int kMenuDiscSide = 1024;
// The rounded square is drawn nine-sliced: its corners, kMenuRoundedBorder
// pixels square, hold the whole arc of kMenuRoundedRadius, and the flat strip
// between them stretches to any width or height.
inline constexpr int kMenuRoundedSide = 256;
inline constexpr int kMenuRoundedRadius = 112;
inline constexpr int kMenuRoundedBorder = 120;
inline constexpr int kMenuIconSide = 512;

// "disc", "rounded", "play" (a rounded triangle pointing right, its weight
// centred) and "back" (an arrow pointing left).
std::vector<Image> menuImages();

}  // namespace artgen
