// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu's white shapes, as the image generator draws them and the menu
// lays them out ("Images/Menu/<name>").

// A full disc.
inline constexpr const char* kMenuDiscImage = "Images/Menu/disc";
inline constexpr int kMenuDiscSide = 1024;
// A rounded square drawn nine-sliced: each corner, kMenuRoundedBorder pixels
// square, holds the whole arc of kMenuRoundedRadius, and the flat strips
// between the corners stretch to any width or height.
inline constexpr const char* kMenuRoundedImage = "Images/Menu/rounded";
inline constexpr int kMenuRoundedSide = 256;
inline constexpr int kMenuRoundedRadius = 112;
inline constexpr int kMenuRoundedBorder = 120;
// A rounded triangle pointing right, its weight on the centre, and an arrow
// pointing left.
inline constexpr const char* kMenuPlayImage = "Images/Menu/play";
inline constexpr const char* kMenuBackImage = "Images/Menu/back";
inline constexpr int kMenuIconSide = 512;
