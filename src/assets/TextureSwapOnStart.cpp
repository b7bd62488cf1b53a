// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/TextureSwapOnStart.h"

#include "assets/TextureService.h"

// Looks the service up when start runs, so a service exposed later goes unnoticed.
void TextureSwapOnStart::start() {
    if (auto* textures = scene().findService<TextureService>())
        textures->swapTextures(&gameObject());
}
