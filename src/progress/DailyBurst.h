#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/ui/Graphic.h"

// A burst of particles inside a window, where the scene's particle systems cannot show (every
// canvas draws over the world): the daily reward's gems flying out of the collected day. The
// same rules as a pop's burst, in canvas units: each particle leaves the element's pivot at
// direction ± spreadAngle/2 degrees at startSpeed (less up to speedVariation of it), falls with
// gravity and over its lifetime goes from startSize and startColor to endSize and endColor.
class DailyBurst : public engine::Graphic {
public:
    int burstCount = 12;
    float lifetime = 0.9f;
    float lifetimeVariation = 0.3f;
    float startSpeed = 700;
    float speedVariation = 0.5f;
    float direction = 90;
    float spreadAngle = 360;
    float gravity = 900;
    float startSize = 60;
    float endSize = 20;
    engine::Color startColor = engine::Color::White();
    engine::Color endColor = {1, 1, 1, 0};
    // Each particle takes one of these pictures in turn; none, a soft dot.
    std::vector<std::string> sprites;
    bool playOnEnable = true;

    template <class B>
    static void Reflect(B& b) {
        Graphic::Reflect(b);
        b.Field("burstCount", &DailyBurst::burstCount)
            .Field("lifetime", &DailyBurst::lifetime)
            .Field("lifetimeVariation", &DailyBurst::lifetimeVariation)
            .Field("startSpeed", &DailyBurst::startSpeed)
            .Field("speedVariation", &DailyBurst::speedVariation)
            .Field("direction", &DailyBurst::direction)
            .Field("spreadAngle", &DailyBurst::spreadAngle)
            .Field("gravity", &DailyBurst::gravity)
            .Field("startSize", &DailyBurst::startSize)
            .Field("endSize", &DailyBurst::endSize)
            .Field("startColor", &DailyBurst::startColor)
            .Field("endColor", &DailyBurst::endColor)
            .Field("sprites", &DailyBurst::sprites)
            .Field("playOnEnable", &DailyBurst::playOnEnable);
    }

    // Emits a burst now, on top of any particles still alive.
    void Play();
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void DrawUI(const engine::UIPlacement& placement) override;

private:
    struct Particle {
        engine::Vec2 position;  // canvas units from the pivot
        engine::Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        size_t sprite = 0;
    };
    std::vector<Particle> particles_;
};
