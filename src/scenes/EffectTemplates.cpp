// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/EffectTemplates.h"

#include <string>

#include "assets/TextureSwapOnStart.h"
#include "effects/RemoveWhenPaused.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace {

// A tiny placeholder named like the particle image, replaced at run time.
std::shared_ptr<engine::Texture> placeholder(const std::string& image) {
    auto t = engine::Texture::create(4, 4);
    t->setName(image);
    return t;
}

// Shared by all the effects below, so that they differ only in their settings. The lambda keeps
// its own copy of `def`, because the parameter is gone by the time the template makes an object.
engine::TemplateRef effect(std::string name, engine::ParticleSystemDef def) {
    return engine::makeTemplate(std::move(name), [def](engine::GameObject& o) {
        o.addComponent<engine::ParticleSystem>(def);
        o.addComponent<TextureSwapOnStart>();
        // Effects leave the screen when the game is paused.
        o.addComponent<RemoveWhenPaused>();
    });
}

// Fades in quickly, then out over the rest of the particle's life.
const engine::ParticleCurve kFadeInOut{{{0, 0}, {0.15f, 1}, {1, 0}}};
// Holds most of its strength for long: 0.8 is still left at 60 % of the particle's life, and the
// last 40 % takes it to nothing.
const engine::ParticleCurve kFadeOut{{{0, 1}, {0.6f, 0.8f}, {1, 0}}};

}  // namespace

// One burst of 16 puffs at time 0, none later, so the last is gone after 1 s at most. The drag
// slows them while they swell from 0.6 to 1.5 times their start size: a puff of 100 begins at 60
// and ends at 150. The alpha has a curve of its own because it peaks at 0.85, not at 1 as
// kFadeInOut does. No start colour is given here, since it is set when the puff is made.
engine::TemplateRef fogTemplate() {
    return effect("Fog", {.duration = 0.2f,
                          .bursts = {{.time = 0, .count = 16}},
                          .startLifetime = {0.6f, 1.0f},
                          .startSpeed = {80, 220},
                          .startSize = {70, 120},
                          .startRotation = {0, 360},
                          .angularVelocity = {-40, 40},
                          .shapeRadius = 40,
                          .drag = 2.5f,
                          .sizeOverLifetime = {{{0, 0.6f}, {1, 1.5f}}},
                          .alphaOverLifetime = {{{0, 0}, {0.15f, 0.85f}, {1, 0}}},
                          .texture = placeholder(kPuffImage)});
}

// Sparkles fly faster than the fog's puffs and shrink to a fifth: one of 50 ends at 10. They start
// at full alpha, and as all 22 are born at time 0, the effect is over after 0.85 s at most.
engine::TemplateRef shapeChangeTemplate() {
    return effect("ChangeFigure", {.duration = 0.2f,
                                   .bursts = {{.time = 0, .count = 22}},
                                   .startLifetime = {0.5f, 0.85f},
                                   .startSpeed = {160, 360},
                                   .startSize = {34, 60},
                                   .startRotation = {0, 360},
                                   .angularVelocity = {-200, 200},
                                   .startColor = {1, 0.97f, 0.7f, 1},
                                   .shapeRadius = 30,
                                   .drag = 2.0f,
                                   .sizeOverLifetime = {{{0, 1}, {1, 0.2f}}},
                                   .alphaOverLifetime = kFadeOut,
                                   .texture = placeholder(kSparkleImage)});
}

// The shortest effect, over after 0.6 s at most. Its pieces grow while they fade: one of 40 goes
// from 28 to 52.
engine::TemplateRef explosionTemplate() {
    return effect("Explosion", {.duration = 0.2f,
                                .bursts = {{.time = 0, .count = 14}},
                                .startLifetime = {0.35f, 0.6f},
                                .startSpeed = {220, 420},
                                .startSize = {30, 64},
                                .startColor = {0.9f, 0.97f, 1, 1},
                                .shapeRadius = 50,
                                .drag = 3.0f,
                                .sizeOverLifetime = {{{0, 0.7f}, {1, 1.3f}}},
                                .alphaOverLifetime = kFadeOut,
                                .texture = placeholder(kBurstImage)});
}

// The templates differ in colour alone and are returned in the order of `colours`. At 45 particles
// a second, each living 0.4 to 0.65 s, a pointer keeps roughly 18 to 29 of them alive while it
// loops.
std::vector<engine::TemplateRef> pointerTemplates() {
    std::vector<engine::TemplateRef> pointers;
    const engine::Color colours[] = {{1, 0.92f, 0.35f, 1}, {1, 0.55f, 0.8f, 1}, {0.5f, 0.9f, 1, 1}};
    // Every round makes a separate template with a placeholder texture of its own.
    for (const engine::Color c : colours)
        pointers.push_back(effect("Pointer", {.duration = 1.0f,
                                              .looping = true,
                                              .rateOverTime = 45,
                                              .startLifetime = {0.4f, 0.65f},
                                              .startSpeed = {10, 50},
                                              .startSize = {30, 48},
                                              .startRotation = {0, 360},
                                              .angularVelocity = {-120, 120},
                                              .startColor = c,
                                              .shapeRadius = 8,
                                              .sizeOverLifetime = {{{0, 1}, {1, 0}}},
                                              .alphaOverLifetime = kFadeInOut,
                                              .texture = placeholder(kSparkleImage)}));
    return pointers;
}
