// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one fade time shared by the black cover and the audio fades.

inline constexpr float kFadeTime = 0.5f;
