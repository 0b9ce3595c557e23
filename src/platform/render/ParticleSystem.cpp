/*
 * Keeps a list of live particles in world space: Play appends a burst, Simulate moves them and
 * removes the expired, and Draw turns those still visible into quads sent as one draw call.
 * Positions meet the screen transform only in Draw, so particles already emitted do not follow
 * their object when it moves.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Random.h"
#include "platform/render/Graphics.h"
#include "platform/render/ParticleMotion.h"
#include "platform/render/RenderContext.h"
#include "platform/render/SpriteLibrary.h"

namespace engine {

HEXPOP_COMPONENT(ParticleSystem);

void ParticleSystem::Play() {
    // Sparks are looks: how many play must never shift the draws of the game's rules.
    Random::LooksScope looks;
    Vec2 origin = transform().position().xy();
    constexpr float kDeg = 3.14159265358979f / 180.f;
    for (int i = 0; i < burstCount; ++i) {
        Particle p;
        p.position = origin;
        if (radius > 0) {
            // The square root spreads starts evenly over the disc, as area grows with the square
            // of the radius: a draw of 0.25 lands at half the radius. Without it they would crowd
            // the centre.
            float a = Random::Range(0.f, 360.f) * kDeg, r = radius * std::sqrt(Random::Value());
            p.position += Vec2{std::cos(a), std::sin(a)} * r;
        }
        // Direction 90 with spread 60 gives angles from 60 to 120 degrees.
        float angle = (direction + Random::Range(-0.5f, 0.5f) * spreadAngle) * kDeg;
        // With startSpeed 3, variation 0.5 and a draw of 0.4, the speed is 3 * (1 - 0.2) = 2.4.
        float speed = startSpeed * (1 - std::clamp(speedVariation, 0.f, 1.f) * Random::Value());
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
        // The floor keeps lifetime above zero, because Draw divides age by it.
        p.lifetime =
            std::max(1e-3f, lifetime * (1 - std::clamp(lifetimeVariation, 0.f, 1.f) * Random::Value()));
        particles_.push_back(p);
    }
}

void ParticleSystem::Stop() {
    particles_.clear();
}

void ParticleSystem::PlayAll(GameObject& root) {
    for (ParticleSystem* ps : root.GetComponentsInChildren<ParticleSystem>()) {
        if (ps->isActiveAndEnabled()) ps->Play();
    }
}

void ParticleSystem::Simulate(float dt) {
    engine::StepParticles(particles_, gravity, dt);
}

void ParticleSystem::OnEnable() {
    // Runs at every enabling, not just the first.
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
}

void ParticleSystem::Draw(RenderContext& context) {
    if (particles_.empty()) return;
    const Sprite* s = sprite.empty() ? SpriteLibrary::SoftDot() : SpriteLibrary::Find(sprite);
    if (!s) return;
    // The longer side takes the particle's size and the other keeps proportion: a 200 by 100
    // sprite has shape (1, 0.5).
    float longest = static_cast<float>(std::max(s->width, s->height));
    Vec2 shape{s->width / longest, s->height / longest};
    float ppu = context.pixelsPerUnit();
    // One texture serves the whole burst, so it is requested for the larger of the two end sizes.
    const TextureCache::Texture* t = Graphics::textures().ForSprite(*s, std::max(startSize, endSize) * ppu);
    if (!t) return;
    std::vector<Graphics::Vertex> verts;
    std::vector<int> idx;
    verts.reserve(particles_.size() * 4);
    idx.reserve(particles_.size() * 6);
    for (const Particle& p : particles_) {
        float life = std::clamp(p.age / p.lifetime, 0.f, 1.f);
        float size = (startSize + (endSize - startSize) * life) * ppu;
        Color c = Color::Lerp(startColor, endColor, life);
        if (size <= 0.05f || c.a <= 0) continue;
        Vec2 centre = context.worldToScreen().Apply(p.position);
        Vec2 h{shape.x * size / 2, shape.y * size / 2};
        // Skipped particles add no vertices, so the base comes from the list's length rather than
        // the particle's index.
        int base = static_cast<int>(verts.size());
        // Screen y grows upward but v grows downward, so the upper corners take v 0.
        verts.push_back({{centre.x - h.x, centre.y + h.y}, c, {0, 0}});
        verts.push_back({{centre.x + h.x, centre.y + h.y}, c, {1, 0}});
        verts.push_back({{centre.x + h.x, centre.y - h.y}, c, {1, 1}});
        verts.push_back({{centre.x - h.x, centre.y - h.y}, c, {0, 1}});
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    Graphics::DrawTriangles(t, verts, idx, additive);
}

}  // namespace engine
