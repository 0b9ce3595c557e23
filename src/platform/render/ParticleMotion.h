#pragma once
#include <vector>  // std::erase_if

namespace engine {

// One step of falling particles (anything with position, velocity, age and lifetime): gravity
// pulls, they move, and those past their lifetime go. Bursts in the world and on the interface
// move alike.
template <class P>
void StepParticles(std::vector<P>& particles, float gravity, float dt) {
    if (dt <= 0 || particles.empty()) return;
    for (P& p : particles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles, [](const P& p) { return p.age >= p.lifetime; });
}

}  // namespace engine
