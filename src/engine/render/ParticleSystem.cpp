// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Each effect of a scene gets a different stream, the same ones on every run.
std::uint64_t streamSeed(std::uint32_t seed, std::uint64_t stream) {
    return (static_cast<std::uint64_t>(seed) << 32) ^ (stream * 0x9E3779B97F4A7C15ull);
}

}  // namespace

// Finds the first key at or past `life` and interpolates from the key before it; outside the keys
// the end values hold. With keys (0, 0) and (0.5, 1), life 0.25 gives 0.5 and life 0.8 gives 1.
float ParticleCurve::evaluate(float life) const {
    if (keys.empty()) return 1;
    if (life <= keys.front().first) return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const auto& [t1, v1] = keys[i];
        if (life <= t1) {
            const auto& [t0, v0] = keys[i - 1];
            return t1 > t0 ? lerp(v0, v1, (life - t0) / (t1 - t0)) : v1;
        }
    }
    return keys.back().second;
}

ParticleSystem::ParticleSystem(ParticleSystemDef def)
    : def_(std::move(def)), looping_(def_.looping), startColor_(def_.startColor) {
    // Drawing takes the texture from this material, not from def_, so a later change of the
    // material's texture shows.
    setSharedMaterial(Material::create(kParticleAlphaBlendedShader, def_.texture));
}

void ParticleSystem::awake() {
    rng_ = streamSeed(def_.seed, scene().takeStreamNumber());
}

float ParticleSystem::draw(ParticleRange r) {
    // splitmix64: small, fast and good enough for looks.
    std::uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so unit runs from 0 up to, but never reaching, 1.
    const float unit = static_cast<float>(z >> 40) / static_cast<float>(1u << 24);
    return r.min + (r.max - r.min) * unit;
}

void ParticleSystem::emit(int count, Vec2 from, Vec2 to, float oldestAge, float youngestAge) {
    for (int i = 0; i < count; ++i) {
        // Births over the limit are dropped, not postponed: simulate() has already taken them out
        // of rateCarry_.
        if (static_cast<int>(particles_.size()) >= def_.maxParticles) return;
        // Births spread over the step: the first is the oldest, the last is born where the emitter
        // is now.
        const float along = static_cast<float>(i + 1) / static_cast<float>(count);
        Particle p;
        const float bornAngle = draw({0, 360});
        // The square root spreads births evenly over the disc instead of crowding the centre: a
        // draw of 0.25 gives half the radius, and that inner circle holds a quarter of the area.
        const float bornDistance = def_.shapeRadius * std::sqrt(draw({0, 1}));
        p.velocity = rotate({0, draw(def_.startSpeed)}, draw({0, 360}));
        p.rotation = draw(def_.startRotation);
        p.angularVelocity = draw(def_.angularVelocity);
        // Four births over a 0.1 s step get ages 0.075, 0.05, 0.025 and 0.
        p.age = lerp(oldestAge, youngestAge, along);
        // The floor keeps collect() from dividing by zero when it computes age / lifetime.
        p.lifetime = std::max(draw(def_.startLifetime), 1e-3f);
        p.size = draw(def_.startSize);
        p.color = startColor_;
        // Each birth is carried forward by its age at its starting velocity; gravity and drag act
        // from the next step on.
        p.position =
            lerp(from, to, along) + rotate({0, bornDistance}, bornAngle) + p.velocity * p.age;
        p.rotation += p.angularVelocity * p.age;
        particles_.push_back(p);
    }
}

void ParticleSystem::start() {
    // Without this the first births at a rate would be strung out from the field's initial value
    // to the object.
    lastEmitterPosition_ = transform().position().xy();
    setKeepsSceneAwake(isAlive());
}

void ParticleSystem::update() {
    simulate(Time::deltaTime());
    setKeepsSceneAwake(isAlive());
    if (!isAlive() && def_.destroyWhenFinished) scene().destroy(gameObject());
}

// Moves the existing particles before emitting, because emit() already places newborns where they
// belong at the end of the step; the other order would move them twice.
void ParticleSystem::simulate(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= def_.gravity * dt;
        // The clamp stops a long step from reversing the motion: drag 5 with dt 0.3 would give a
        // factor of -0.5.
        p.velocity *= std::max(0.0f, 1.0f - def_.drag * dt);
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }

    const Vec2 here = transform().position().xy();
    if (emitting_) {
        const float before = cycleTime_;
        // A step never crosses into the next cycle. With duration 1, before 0.9 and dt 0.3, only
        // 0.1 s of emission happens and the rest is not carried over.
        const float after = std::min(before + dt, def_.duration);
        // The window includes its start and excludes its end, so a burst on a step boundary fires
        // once, in the later step, and a burst at time 0 fires in the first.
        for (const ParticleBurst& b : def_.bursts)
            if (b.time >= before && b.time < after)
                emit(b.count, here, here, after - b.time, after - b.time);
        // The fraction left over waits for later steps: 30 per second at 1/60 s adds 0.5 a step,
        // so one particle comes every second step.
        rateCarry_ += def_.rateOverTime * (after - before);
        const int n = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(n);
        emit(n, lastEmitterPosition_, here, after - before, 0);
        cycleTime_ = after;
        if (cycleTime_ >= def_.duration) {
            if (looping_)
                cycleTime_ = 0;
            else
                emitting_ = false;
        }
    }
    // Runs after the births, so a newborn that outlived its lifetime within a long step goes too.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    lastEmitterPosition_ = here;
}

void ParticleSystem::collect(DrawList& out) const {
    const auto m = sharedMaterial();
    if (particles_.empty() || !m || !m->alive()) return;
    const auto tex = m->mainTexture();
    const float z = transform().position().z;
    const Color tint = m->color();
    for (const Particle& p : particles_) {
        const float life = p.age / p.lifetime;
        const float size = p.size * def_.sizeOverLifetime.evaluate(life);
        Color c = multiply(p.color, tint);
        c.a *= def_.alphaOverLifetime.evaluate(life);
        if (size <= 0 || c.a <= 0) continue;
        DrawQuad q;
        q.corners = DrawList::corners(p.position, rotate({1, 0}, p.rotation),
                                      rotate({0, 1}, p.rotation), {0, 0}, {size, size});
        q.uv = uvRect(0, 0, 1, 1);
        q.color = c;
        q.texture = tex.get();
        q.z = z;
        out.add(q);
    }
}

}  // namespace engine
