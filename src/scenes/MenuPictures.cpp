// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/MenuPictures.h"

#include <string>
#include <utility>

#include "assets/BackgroundPlaneImage.h"
#include "assets/LanguageImage.h"
#include "assets/PlaneImage.h"
#include "assets/TextureService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "shell/ScreenPicture.h"

using engine::GameObject;

namespace {

// World depths: the title in front of the background.
constexpr float kBackgroundDepth = 100;
constexpr float kTitleDepth = 90;

// A root object `name` placed by a ScreenPicture, its plane a child with the
// plane image `Image`.
template <class Image>
std::pair<ScreenPicture*, Image*> picture(engine::Scene& scene, std::string name,
                                          ScreenPictureDef def) {
    GameObject& root = scene.createObject(std::move(name));
    GameObject& plane = scene.createObject("Plane", &root.transform());
    def.plane = &plane.addComponent<engine::MeshRenderer>();
    auto& image = plane.addComponent<Image>();
    return {&root.addComponent<ScreenPicture>(def), &image};
}

}  // namespace

MenuPictures buildMenuPictures(engine::Scene& scene, GameObject& screen, GameObject& titleArea) {
    if (!scene.findService<TextureService>()) scene.addService<TextureService>(scene);
    MenuPictures out;
    auto [background, backgroundImage] = picture<BackgroundPlaneImage>(
        scene, "MenuBackground",
        {.screen = &screen, .fit = PictureFit::Cover, .depth = kBackgroundDepth});
    backgroundImage->localized = false;
    backgroundImage->imageNames = {"menu_bg_1", "menu_bg_2", "menu_bg_3"};
    out.background = background;

    auto [title, titleImage] = picture<PlaneImage>(
        scene, "MenuTitle",
        {.screen = &screen, .area = &titleArea, .fit = PictureFit::Inside, .depth = kTitleDepth});
    titleImage->imageName = "menu_title";
    titleImage->gameObject().addComponent<LanguageImage>(titleImage);
    out.title = title;

    // The menu can do without its pictures: each is loaded now, and one that
    // does not load is an error line.
    if (!backgroundImage->shownTexture())
        engine::Log::error("Could not load the menu background Images/" +
                           backgroundImage->imageName + ": the main screen shows none");
    if (!titleImage->shownTexture())
        engine::Log::error(
            "Could not load the menu title Images/menu_title in the app's language or in "
            "English: the main screen shows none");
    return out;
}
