#pragma once
// The app's two scenes: the main menu and the play scene.

enum class AppScene { Menu, Play };
