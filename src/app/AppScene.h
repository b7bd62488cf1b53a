// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The app's two scenes: the main menu and the play scene.

enum class AppScene { Menu, Play };
