// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main screen's pictures: one of the three menu backgrounds, drawn at
// random, covering the screen, and the toy's lettered title in the app's
// language (English where there is none in it), following a change of it at
// once, as planes in the world
// behind the menu's UI that fit the screen at any size and show, fade and
// hide with it.

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class ScreenPicture;

struct MenuPictures {
    ScreenPicture* background = nullptr;
    ScreenPicture* title = nullptr;
};

// Builds the pictures of `screen` into `scene` and loads their images, the
// title as large as fits inside `titleArea` (an element of the screen); the
// scene's texture service is added when it has none. A picture whose image
// does not load is an error line and is not drawn (the texture service's
// debug log names each path tried).
MenuPictures buildMenuPictures(engine::Scene& scene, engine::GameObject& screen,
                               engine::GameObject& titleArea);
