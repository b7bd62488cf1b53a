/*
 * Destroys its whole game object, not just itself, once time stands still.
 */
#include "effects/EfectAutoDelete.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

void EfectAutoDelete::update() {
    if (engine::Time::timeScale() == 0) scene().destroy(gameObject());
}
