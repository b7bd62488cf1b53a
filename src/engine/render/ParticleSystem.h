// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A particle effect: emits textured, tinted quads from its object and moves
// them in world space. One cycle lasts `duration`; it emits at a rate and in
// bursts during the cycle. A looping effect starts the next cycle at the end
// of each; with looping switched off it plays out its present cycle, stops
// emitting, and (by default) destroys its object when its last particle is gone.
//
// Simulation runs in update() on game time, and keeps the scene awake while the
// effect is alive; drawing only reads the particles.
// Random draws come from the effect's own generator, so effects never disturb
// the engine's random stream.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
};

// A piecewise linear curve over a particle's life (0 at birth, 1 at death);
// keys are (life, value) in increasing life. No keys: 1 throughout.
struct ParticleCurve {
    std::vector<std::pair<float, float>> keys{};
    float evaluate(float life) const;
};

// A range of values drawn uniformly for each new particle.
struct ParticleRange {
    float min = 0, max = 0;
};

struct ParticleSystemDef {
    float duration = 1;  // seconds of one cycle
    bool looping = false;
    float rateOverTime = 0;  // particles per second during the cycle
    std::vector<ParticleBurst> bursts{};
    ParticleRange startLifetime{1, 1};    // seconds
    ParticleRange startSpeed{100, 100};   // units per second, in a random direction
    ParticleRange startSize{20, 20};      // units
    ParticleRange startRotation{0, 0};    // degrees
    ParticleRange angularVelocity{0, 0};  // degrees per second
    Color startColor = Color::white();
    float shapeRadius = 0;  // particles are born within this distance of the object
    float gravity = 0;      // units per second squared, pulling down
    float drag = 0;         // share of the speed lost per second
    ParticleCurve sizeOverLifetime{};
    ParticleCurve alphaOverLifetime{};
    std::shared_ptr<Texture> texture{};  // main texture of the effect's material
    int maxParticles = 500;
    bool destroyWhenFinished = true;
    std::uint32_t seed = 1;
};

class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleSystemDef def);

    const ParticleSystemDef& definition() const { return def_; }
    bool looping() const { return looping_; }
    // Off: the present cycle plays out, then emission stops.
    void setLooping(bool looping) { looping_ = looping; }
    Color startColor() const { return startColor_; }
    void setStartColor(Color c) { startColor_ = c; }

    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Emitting, or particles still alive.
    bool isAlive() const { return emitting_ || !particles_.empty(); }

    // Advances the effect by `dt` seconds (update() does this with the frame's game time).
    void simulate(float dt);

    // Takes the effect's random stream from its scene.
    void awake() override;
    void start() override;
    void update() override;
    void collect(DrawList& out) const override;

private:
    struct Particle {
        Vec2 position, velocity;
        float rotation, angularVelocity;
        float age, lifetime;
        float size;
        Color color;
    };

    float draw(ParticleRange r);
    // `count` particles born along from -> to during the last step, aged oldestAge .. youngestAge.
    void emit(int count, Vec2 from, Vec2 to, float oldestAge, float youngestAge);

    ParticleSystemDef def_;
    bool looping_;
    Color startColor_;
    bool emitting_ = true;
    float cycleTime_ = 0;
    float rateCarry_ = 0;
    Vec2 lastEmitterPosition_;
    std::uint64_t rng_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace engine
