/*
 * Asks the scene's texture service, if present, to swap this object's placeholder.
 */
#include "assets/TextureSwapOnStart.h"

#include "assets/TextureService.h"

void TextureSwapOnStart::start() {
    if (auto* textures = scene().findService<TextureService>())
        textures->swapTextures(&gameObject());
}
