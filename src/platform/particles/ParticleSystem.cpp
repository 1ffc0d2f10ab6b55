/*
 * Simulates particles held in parallel arrays, where one index means the same particle in each.
 * Simulate moves and ages the live ones, removes the expired, then advances the emission clock and
 * spawns from bursts and the steady rate. Emit goes straight to Spawn and needs no playing system.
 * Configure fills the public settings from JSON, and the render getters derive colour and size
 * from age without storing them.
 */
#include "platform/particles/ParticleSystem.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/content/ContentNode.h"
#include "platform/Time.h"

namespace {
constexpr float kGravity = 9.81f;
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::LateUpdate() { Simulate(Time::deltaTime()); }

float ParticleSystem::Random01() {
    // xorshift32 on the system's own stream, so effects never disturb the game's random sequence.
    if (_rng == 0) _rng = randomSeed ? randomSeed * 2654435761u : 0x9E3779B9u;
    _rng ^= _rng << 13;
    _rng ^= _rng >> 17;
    _rng ^= _rng << 5;
    // The top 24 bits fit a float exactly, so the result lies in [0, 1): at most 16777215 /
    // 16777216.
    return static_cast<float>(_rng >> 8) * (1.f / 16777216.f);
}

void ParticleSystem::Play() {
    // A system that is still playing keeps its clock and only has emission switched back on.
    if (!_playing) {
        _time = 0.f;
        _justStarted = true;
    }
    _playing = true;
    _emitting = true;
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
    // A plain stop leaves _playing set, and live particles fly on until they expire.
    _emitting = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
        Clear();
        _playing = false;
    }
}

void ParticleSystem::Clear() {
    _position.clear();
    _velocity.clear();
    _age.clear();
    _lifetime.clear();
    _size.clear();
}

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::Spawn(int count) {
    // The cap trims a request instead of refusing it: with 995 of 1000 alive, a count of 20 spawns
    // 5.
    count = std::min(count, maxParticles - particleCount());
    if (count <= 0) return;
    const bool world = simulationSpace == ParticleSimulationSpace::World;
    const Transform& t = transform();
    // World particles take the object's pose now and keep it. Local ones are stored relative to
    // the object, and GetRenderParticles applies its pose later.
    const Vec3 origin = world ? t.position() : Vec3(0.f);
    const Quat rotation = world ? t.rotation() : Math::Identity();
    for (int n = 0; n < count; ++n) {
        Vec3 dir;
        Vec3 offset(0.f);
        if (shape == ParticleShape::Cone) {
            // The square root keeps directions from crowding around the axis: a draw of 0.25 gives
            // half the cone angle, not a quarter.
            const float a = shapeAngle * Math::Deg2Rad * std::sqrt(Random01());
            const float phi = 6.2831853f * Random01();
            dir = Vec3(std::sin(a) * std::cos(phi), std::cos(a), std::sin(a) * std::sin(phi));
            const float r = shapeRadius * std::sqrt(Random01());
            // Uses the same phi as the direction, so a particle starts on the side it leans
            // towards and the cone flares outwards.
            offset = Vec3(r * std::cos(phi), 0.f, r * std::sin(phi));
        } else {
            // A uniform height on the unit sphere gives uniformly spread directions. The max below
            // stops rounding from passing a negative number to the square root.
            const float z = 2.f * Random01() - 1.f;
            const float phi = 6.2831853f * Random01();
            const float s = std::sqrt(std::max(0.f, 1.f - z * z));
            dir = Vec3(s * std::cos(phi), z, s * std::sin(phi));
            if (shape == ParticleShape::Hemisphere) dir.y = std::abs(dir.y);
            if (shape == ParticleShape::Point) offset = Vec3(0.f);
            else offset = dir * (shapeRadius * std::cbrt(Random01()));
        }
        _position.push_back(origin + rotation * offset);
        _velocity.push_back(rotation * dir * Range(startSpeed));
        _age.push_back(0.f);
        // A lifetime above zero keeps the age / lifetime divisions valid.
        _lifetime.push_back(std::max(1e-4f, Range(startLifetime)));
        _size.push_back(Range(startSize));
    }
}

// Fills the gap with the last particle, which is constant time but changes the order. Every array
// must be handled here, and i must be a live index.
void ParticleSystem::Kill(size_t i) {
    const size_t last = _position.size() - 1;
    if (i != last) {
        _position[i] = _position[last];
        _velocity[i] = _velocity[last];
        _age[i] = _age[last];
        _lifetime[i] = _lifetime[last];
        _size[i] = _size[last];
    }
    _position.pop_back();
    _velocity.pop_back();
    _age.pop_back();
    _lifetime.pop_back();
    _size.pop_back();
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.f) return;
    // Move and age what is in flight.
    const float g = -kGravity * gravityModifier * dt;
    Vec3 gravity(0.f, g, 0.f);
    // Turns world down into the object's axes, so local particles still fall downwards when the
    // object is tilted.
    if (simulationSpace == ParticleSimulationSpace::Local) gravity = glm::inverse(transform().rotation()) * gravity;
    const size_t n = _position.size();
    Vec3* pos = _position.data();
    Vec3* vel = _velocity.data();
    float* age = _age.data();
    for (size_t i = 0; i < n; ++i) {
        vel[i] += gravity;
        pos[i] += vel[i] * dt;
        age[i] += dt;
    }
    // Backwards, because Kill moves the last particle into slot i, and that one has already been
    // checked.
    for (size_t i = _position.size(); i-- > 0;)
        if (_age[i] >= _lifetime[i]) Kill(i);

    // Comes after the motion, so particles from Emit also move and expire on a stopped system.
    if (!_playing) return;
    const float before = _time;
    _time += dt;
    if (_emitting) {
        // A burst fires each time the cycle clock passes its time (the first frame counts from just
        // before 0, so bursts at 0 fire on the first step after Play).
        const float lo = _justStarted ? -1e-6f : before;
        const float cycle = duration > 0.f ? duration : 1.f;
        for (const ParticleBurst& b : bursts) {
            int times = 0;
            // Counts the cycle marks passed in this step. With cycle 1 and burst time 0.25, going
            // from 0.9 to 1.3 gives floor(1.05) - floor(0.65) = 1.
            if (looping) times = static_cast<int>(std::floor((_time - b.time) / cycle) - std::floor((lo - b.time) / cycle));
            else times = lo < b.time && b.time <= _time && b.time <= duration ? 1 : 0;
            // At most four repeats per burst and step, so a long frame over a short cycle cannot
            // flood the system.
            for (int k = 0; k < std::min(times, 4); ++k) Spawn(b.count);
        }
        if (rateOverTime > 0.f) {
            // Carries the fraction over between steps: at 30 per second and dt 0.05, the first
            // step has 1.5, spawns 1 and keeps 0.5; the second reaches 2 and spawns 2.
            _rateDebt += rateOverTime * dt;
            const int whole = static_cast<int>(_rateDebt);
            _rateDebt -= static_cast<float>(whole);
            Spawn(whole);
        }
    }
    _justStarted = false;
    if (!looping && _time >= duration) {
        _emitting = false;
        // Stays playing until the last particle is gone, so isPlaying covers the fade-out too.
        if (_position.empty()) _playing = false;
    }
}

Vec4 ParticleSystem::ColorAt(size_t i) const {
    const float life = std::clamp(_age[i] / _lifetime[i], 0.f, 1.f);
    return startColor * (colorOverLifetimeStart + (colorOverLifetimeEnd - colorOverLifetimeStart) * life);
}

std::vector<Vec4> ParticleSystem::colors() const {
    std::vector<Vec4> out(_position.size());
    for (size_t i = 0; i < out.size(); ++i) out[i] = ColorAt(i);
    return out;
}

std::vector<float> ParticleSystem::sizes() const {
    std::vector<float> out(_position.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const float life = std::clamp(_age[i] / _lifetime[i], 0.f, 1.f);
        // Blends from 1 at birth to the end multiplier: with an end of 0.5, a particle at half its
        // life has 0.75 of its start size.
        out[i] = _size[i] * (1.f + (sizeOverLifetimeEnd - 1.f) * life);
    }
    return out;
}

void ParticleSystem::GetRenderParticles(std::vector<RenderParticle>& out) const {
    const bool local = simulationSpace == ParticleSimulationSpace::Local;
    const Mat4 toWorld = local ? transform().localToWorldMatrix() : Mat4(1.f);
    const std::vector<float> s = sizes();
    for (size_t i = 0; i < _position.size(); ++i) {
        // Only the position is transformed; the size is passed on without the object's scale.
        const Vec3 p = local ? Vec3(toWorld * Vec4(_position[i], 1.f)) : _position[i];
        out.push_back({p, ColorAt(i), s[i]});
    }
}

namespace {
// A single number becomes both ends of the range. A missing value keeps the fallback silently,
// while a malformed or reversed pair such as [3, 1] also reports an issue.
Vec2 MinMax(const ContentNode& v, Vec2 fallback) {
    const nlohmann::json* j = v.json();
    if (!j) return fallback;
    if (j->is_number()) return Vec2(v.Number(0.f));
    if (j->is_array() && j->size() == 2 && (*j)[0].is_number() && (*j)[1].is_number() && (*j)[0] <= (*j)[1])
        return v.Vector2(fallback);
    v.Fail("expected a number or [min, max]");
    return fallback;
}

// A bad entry is reported and skipped and the rest are kept; a missing time means 0.
std::vector<ParticleBurst> Bursts(const ContentNode& list) {
    std::vector<ParticleBurst> out;
    for (const ContentNode& b : list.Elements()) {
        if (!b.json()->is_object() || !b["count"].Exists()) {
            b.Fail("expected {\"time\": seconds, \"count\": particles}");
            continue;
        }
        out.push_back({b["time"].Number(0.f), b["count"].Int(0, 0)});
    }
    return out;
}
}  // namespace

bool ParticleSystem::Configure(const ContentNode& settings) {
    // The issue list may already hold entries from elsewhere, so success means that this call
    // added none.
    const size_t before = settings.issues().Count();
    if (!settings.Exists() || !settings.json()->is_object()) {
        settings.Fail("expected an object");
        return false;
    }
    settings.AllowKeys({"duration", "looping", "playOnAwake", "startLifetime", "startSpeed", "startSize", "startColor",
                        "colorOverLifetimeStart", "colorOverLifetimeEnd", "sizeOverLifetimeEnd", "gravityModifier",
                        "shapeRadius", "shapeAngle", "rateOverTime", "simulationSpace", "shape", "maxParticles",
                        "randomSeed", "bursts"});
    // Each current value is its own fallback, so absent keys leave fields unchanged. Fields set
    // before a later problem are not rolled back.
    duration = settings["duration"].Number(duration);
    looping = settings["looping"].Bool(looping);
    playOnAwake = settings["playOnAwake"].Bool(playOnAwake);
    startLifetime = MinMax(settings["startLifetime"], startLifetime);
    startSpeed = MinMax(settings["startSpeed"], startSpeed);
    startSize = MinMax(settings["startSize"], startSize);
    startColor = settings["startColor"].Color(startColor);
    colorOverLifetimeStart = settings["colorOverLifetimeStart"].Color(colorOverLifetimeStart);
    colorOverLifetimeEnd = settings["colorOverLifetimeEnd"].Color(colorOverLifetimeEnd);
    sizeOverLifetimeEnd = settings["sizeOverLifetimeEnd"].Number(sizeOverLifetimeEnd);
    gravityModifier = settings["gravityModifier"].Number(gravityModifier);
    shapeRadius = settings["shapeRadius"].Number(shapeRadius);
    shapeAngle = settings["shapeAngle"].Number(shapeAngle);
    rateOverTime = settings["rateOverTime"].Number(rateOverTime);
    simulationSpace = static_cast<ParticleSimulationSpace>(
        settings["simulationSpace"].Choice({"Local", "World"}, static_cast<int>(simulationSpace)));
    shape = static_cast<ParticleShape>(settings["shape"].Choice({"Point", "Sphere", "Hemisphere", "Cone"}, static_cast<int>(shape)));
    maxParticles = settings["maxParticles"].Int(maxParticles, 1);
    const ContentNode seed = settings["randomSeed"];
    // The unsigned test comes first and turns away negative and fractional numbers before the
    // range check.
    if (seed.Exists() && seed.json()->is_number_unsigned() && *seed.json() <= UINT32_MAX) randomSeed = seed.json()->get<uint32_t>();
    else if (seed.Exists()) seed.Fail("expected an integer in 0..4294967295");
    // A given list replaces all bursts instead of adding to them.
    if (settings["bursts"].Exists()) bursts = Bursts(settings["bursts"]);
    return settings.issues().Count() == before;
}
