/*
 * Emits and draws a burst of short-lived particles as part of a canvas. Play appends particles
 * with random heading, speed and lifetime, Update steps them, and DrawUI derives size and colour
 * from each one's age. Positions stay in canvas units until they are drawn.
 */
#include "progress/DailyBurst.h"

#include <algorithm>
#include <cmath>

#include "platform/core/TypeRegistry.h"
#include "platform/device/Random.h"
#include "platform/render/Graphics.h"
#include "platform/render/ParticleMotion.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/time/Time.h"
#include "platform/ui/UIPlacement.h"

HEXPOP_COMPONENT(DailyBurst);

void DailyBurst::Play() {
    // Looks only: how many sparks fly must never shift the draws of the game's rules.
    engine::Random::LooksScope looks;
    constexpr float kDeg = 3.14159265358979f / 180.f;
    for (int i = 0; i < burstCount; ++i) {
        Particle p;
        // With direction 90 and spread 360 the angles run from -90 to 270 degrees.
        float angle = (direction + engine::Random::Range(-0.5f, 0.5f) * spreadAngle) * kDeg;
        // The variation only slows: 700 with 0.5 gives speeds from 350 to 700.
        float speed = startSpeed * (1 - std::clamp(speedVariation, 0.f, 1.f) * engine::Random::Value());
        p.velocity = engine::Vec2{std::cos(angle), std::sin(angle)} * speed;
        // The floor keeps the lifetime above zero, since DrawUI divides by it.
        p.lifetime = std::max(
            1e-3f, lifetime * (1 - std::clamp(lifetimeVariation, 0.f, 1.f) * engine::Random::Value()));
        p.sprite = sprites.empty() ? 0 : static_cast<size_t>(i) % sprites.size();
        particles_.push_back(p);
    }
}

void DailyBurst::OnEnable() {
    if (playOnEnable) Play();
}

void DailyBurst::OnDisable() {
    // A window shown again must not start with leftovers of the last burst.
    particles_.clear();
}

void DailyBurst::Update() {
    float dt = engine::Time::deltaTime();
    engine::StepParticles(particles_, gravity, dt);
}

void DailyBurst::DrawUI(const engine::UIPlacement& placement) {
    float k = placement.scaleFactor;
    for (const Particle& p : particles_) {
        float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
        engine::Color c = engine::Color::Lerp(startColor, endColor, t) * color * tint;
        // From 60 to 20, a particle halfway through its life measures 40 units, then scaled by k.
        float size = (startSize + (endSize - startSize) * t) * k;
        if (c.a <= 0 || size < 0.5f) continue;
        const engine::Sprite* s = sprites.empty() ? engine::SpriteLibrary::SoftDot()
                                                  : engine::SpriteLibrary::Find(sprites[p.sprite]);
        if (!s) continue;
        const engine::TextureCache::Texture* tex =
            engine::Graphics::textures().ForSprite(*s, size * placement.toScreen.ScaleX());
        if (!tex) continue;
        // Half the size is taken off so that the picture is centred on the particle.
        engine::Rect r{p.position.x * k - size / 2, p.position.y * k - size / 2, size, size};
        engine::Graphics::DrawTexture(*tex, placement.toScreen, r, c);
    }
}
