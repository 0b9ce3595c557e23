#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/Renderer.h"

namespace engine {

class GameObject;

// A burst of particles from its object's position, simulated in world space in game time.
// Each particle leaves at `direction` ± spreadAngle/2 degrees (0 is +x, 90 is up) at startSpeed
// (less up to speedVariation of it), falls with `gravity` (world units/s²), and over its
// lifetime goes from startColor to endColor and from startSize to endSize (world units).
// Randomness comes from engine::Random, so a seeded run repeats exactly.
class ParticleSystem : public Renderer {
public:
    int burstCount = 20;
    float lifetime = 1;
    float lifetimeVariation = 0;  // 0..1: each particle lives up to this fraction less
    float startSpeed = 3;
    float speedVariation = 0.5f;
    float direction = 90;
    float spreadAngle = 360;
    float radius = 0;  // particles start anywhere within this distance of the object
    float gravity = 0;
    Color startColor = Color::White();
    Color endColor = {1, 1, 1, 0};
    float startSize = 0.3f;
    float endSize = 0.1f;
    std::string sprite;     // empty: a soft round dot
    bool additive = false;  // particles add light to what is below them
    bool playOnAwake = true;

    template <class B>
    static void Reflect(B& b) {
        Renderer::Reflect(b);
        b.Field("burstCount", &ParticleSystem::burstCount)
            .Field("lifetime", &ParticleSystem::lifetime)
            .Field("lifetimeVariation", &ParticleSystem::lifetimeVariation)
            .Field("startSpeed", &ParticleSystem::startSpeed)
            .Field("speedVariation", &ParticleSystem::speedVariation)
            .Field("direction", &ParticleSystem::direction)
            .Field("spreadAngle", &ParticleSystem::spreadAngle)
            .Field("radius", &ParticleSystem::radius)
            .Field("gravity", &ParticleSystem::gravity)
            .Field("startColor", &ParticleSystem::startColor)
            .Field("endColor", &ParticleSystem::endColor)
            .Field("startSize", &ParticleSystem::startSize)
            .Field("endSize", &ParticleSystem::endSize)
            .Field("sprite", &ParticleSystem::sprite)
            .Field("additive", &ParticleSystem::additive)
            .Field("playOnAwake", &ParticleSystem::playOnAwake);
    }

    // Emits a burst now (on top of any particles still alive).
    void Play();
    // Removes every particle.
    void Stop();
    // From Play until its last particle has died.
    bool isPlaying() const { return !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    // Plays every active system in `root` and below it.
    static void PlayAll(GameObject& root);

    // Advances the particles by dt seconds (the engine calls this once a frame).
    void Simulate(float dt);

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
    };
    const std::vector<Particle>& particles() const { return particles_; }

    void OnEnable() override;
    void OnDisable() override;
    void Draw(RenderContext& context) override;

protected:
    void ActiveChanged(bool on) override {
        Renderer::ActiveChanged(on);
        KeepInList(ActiveListOf<ParticleSystem>(), on);
    }

private:
    std::vector<Particle> particles_;
};

}  // namespace engine
