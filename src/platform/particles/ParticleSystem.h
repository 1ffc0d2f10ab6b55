#pragma once
// A CPU particle effect: emits particles from a shape around its object (bursts by Emit, a steady rate
// while playing, timed bursts per cycle), moves them by their speed and gravity, fades their colour and
// size over their life. World space: particles stay where they were emitted when the object moves (many
// bursts at different places overlap on one instance); local space: they move with the object.
//
// Renderer: GetRenderParticles() appends world position, colour and size of every live particle (or read
// positions()/colors()/sizes() directly: positions are in simulationSpace).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class ContentNode;

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShape { Point, Sphere, Hemisphere, Cone };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
    float time = 0.f;  // seconds into each cycle
    int count = 10;
};

struct RenderParticle {
    Vec3 position;
    Vec4 color;
    float size;
};

class ParticleSystem : public Component {
public:
    // Scene data (defaults of a fresh effect).
    float duration = 1.f;                 // seconds per emission cycle
    bool looping = false;
    bool playOnAwake = false;
    Vec2 startLifetime{1.f, 1.f};         // seconds, min..max
    Vec2 startSpeed{5.f, 5.f};            // units per second along the emission direction
    Vec2 startSize{0.2f, 0.2f};
    Vec4 startColor{1.f, 1.f, 1.f, 1.f};
    Vec4 colorOverLifetimeStart{1.f};     // multiplies startColor at birth...
    Vec4 colorOverLifetimeEnd{1.f};       // ...blending to this at death
    float sizeOverLifetimeEnd = 1.f;      // size multiplier at death (1 at birth)
    float gravityModifier = 0.f;          // x 9.81 units/s^2 downwards
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::World;
    ParticleShape shape = ParticleShape::Sphere;
    float shapeRadius = 0.1f;
    float shapeAngle = 25.f;              // cone half angle in degrees, around the object's up (+y)
    float rateOverTime = 0.f;             // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    uint32_t randomSeed = 1;

    void Play();
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear();
    // Emits `count` particles at once from the current pose, playing or not.
    void Emit(int count);
    // Advances every particle by dt and runs the emission (what LateUpdate does with deltaTime).
    void Simulate(float dt);

    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _emitting; }
    int particleCount() const { return static_cast<int>(_position.size()); }
    float time() const { return _time; }

    const std::vector<Vec3>& positions() const { return _position; }
    const std::vector<float>& ages() const { return _age; }
    std::vector<Vec4> colors() const;
    std::vector<float> sizes() const;
    void GetRenderParticles(std::vector<RenderParticle>& out) const;

    // Sets the scene data from JSON ({"duration": 1, "startColor": [1, 0.5, 0, 1], "bursts": [...], ...});
    // every problem, unknown keys too, goes to the node's issues. False when there was any.
    bool Configure(const ContentNode& settings);

    void Awake() override;
    void LateUpdate() override;

private:
    float Random01();
    float Range(Vec2 minMax) { return minMax.x + (minMax.y - minMax.x) * Random01(); }
    void Spawn(int count);
    void Kill(size_t i);
    Vec4 ColorAt(size_t i) const;

    bool _playing = false;
    bool _emitting = false;
    bool _justStarted = false;
    float _time = 0.f;
    float _rateDebt = 0.f;
    uint32_t _rng = 0;
    std::vector<Vec3> _position, _velocity;
    std::vector<float> _age, _lifetime, _size;
};
