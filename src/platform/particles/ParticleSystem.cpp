#include "platform/particles/ParticleSystem.h"

#include <cmath>

#include "platform/GameObject.h"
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
    return static_cast<float>(_rng >> 8) * (1.f / 16777216.f);
}

void ParticleSystem::Play() {
    if (!_playing) {
        _time = 0.f;
        _justStarted = true;
    }
    _playing = true;
    _emitting = true;
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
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
    count = std::min(count, maxParticles - particleCount());
    if (count <= 0) return;
    const bool world = simulationSpace == ParticleSimulationSpace::World;
    const Transform& t = transform();
    const Vec3 origin = world ? t.position() : Vec3(0.f);
    const Quat rotation = world ? t.rotation() : Math::Identity();
    for (int n = 0; n < count; ++n) {
        Vec3 dir;
        Vec3 offset(0.f);
        if (shape == ParticleShape::Cone) {
            const float a = shapeAngle * Math::Deg2Rad * std::sqrt(Random01());
            const float phi = 6.2831853f * Random01();
            dir = Vec3(std::sin(a) * std::cos(phi), std::cos(a), std::sin(a) * std::sin(phi));
            const float r = shapeRadius * std::sqrt(Random01());
            offset = Vec3(r * std::cos(phi), 0.f, r * std::sin(phi));
        } else {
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
        _lifetime.push_back(std::max(1e-4f, Range(startLifetime)));
        _size.push_back(Range(startSize));
    }
}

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
    for (size_t i = _position.size(); i-- > 0;)
        if (_age[i] >= _lifetime[i]) Kill(i);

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
            if (looping) times = static_cast<int>(std::floor((_time - b.time) / cycle) - std::floor((lo - b.time) / cycle));
            else times = lo < b.time && b.time <= _time && b.time <= duration ? 1 : 0;
            for (int k = 0; k < std::min(times, 4); ++k) Spawn(b.count);
        }
        if (rateOverTime > 0.f) {
            _rateDebt += rateOverTime * dt;
            const int whole = static_cast<int>(_rateDebt);
            _rateDebt -= static_cast<float>(whole);
            Spawn(whole);
        }
    }
    _justStarted = false;
    if (!looping && _time >= duration) {
        _emitting = false;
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
        out[i] = _size[i] * (1.f + (sizeOverLifetimeEnd - 1.f) * life);
    }
    return out;
}

void ParticleSystem::GetRenderParticles(std::vector<RenderParticle>& out) const {
    const bool local = simulationSpace == ParticleSimulationSpace::Local;
    const Mat4 toWorld = local ? transform().localToWorldMatrix() : Mat4(1.f);
    const std::vector<float> s = sizes();
    for (size_t i = 0; i < _position.size(); ++i) {
        const Vec3 p = local ? Vec3(toWorld * Vec4(_position[i], 1.f)) : _position[i];
        out.push_back({p, ColorAt(i), s[i]});
    }
}

namespace {
using nlohmann::json;
struct Config {
    const std::string& where;
    std::vector<std::string>& errors;
    void Error(const std::string& key, const std::string& what) { errors.push_back(where + "/" + key + ": " + what); }
    void Number(const json& v, const std::string& key, float& out) {
        if (v.is_number()) out = v.get<float>();
        else Error(key, "expected a number");
    }
    void MinMax(const json& v, const std::string& key, Vec2& out) {
        if (v.is_number()) out = Vec2(v.get<float>());
        else if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number() && v[0].get<float>() <= v[1].get<float>())
            out = Vec2(v[0].get<float>(), v[1].get<float>());
        else Error(key, "expected a number or [min, max]");
    }
    void Color(const json& v, const std::string& key, Vec4& out) {
        if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
            Vec4 c(1.f);
            for (size_t i = 0; i < v.size(); ++i) {
                if (!v[i].is_number()) return Error(key, "expected [r, g, b] or [r, g, b, a]");
                c[static_cast<int>(i)] = v[i].get<float>();
            }
            out = c;
        } else {
            Error(key, "expected [r, g, b] or [r, g, b, a]");
        }
    }
    void Bool(const json& v, const std::string& key, bool& out) {
        if (v.is_boolean()) out = v.get<bool>();
        else Error(key, "expected true or false");
    }
};
}  // namespace

bool ParticleSystem::Configure(const json& settings, const std::string& where, std::vector<std::string>& errors) {
    const size_t before = errors.size();
    Config c{where, errors};
    if (!settings.is_object()) {
        errors.push_back(where + ": expected an object");
        return false;
    }
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        const std::string& k = it.key();
        const json& v = *it;
        if (k == "duration") c.Number(v, k, duration);
        else if (k == "looping") c.Bool(v, k, looping);
        else if (k == "playOnAwake") c.Bool(v, k, playOnAwake);
        else if (k == "startLifetime") c.MinMax(v, k, startLifetime);
        else if (k == "startSpeed") c.MinMax(v, k, startSpeed);
        else if (k == "startSize") c.MinMax(v, k, startSize);
        else if (k == "startColor") c.Color(v, k, startColor);
        else if (k == "colorOverLifetimeStart") c.Color(v, k, colorOverLifetimeStart);
        else if (k == "colorOverLifetimeEnd") c.Color(v, k, colorOverLifetimeEnd);
        else if (k == "sizeOverLifetimeEnd") c.Number(v, k, sizeOverLifetimeEnd);
        else if (k == "gravityModifier") c.Number(v, k, gravityModifier);
        else if (k == "shapeRadius") c.Number(v, k, shapeRadius);
        else if (k == "shapeAngle") c.Number(v, k, shapeAngle);
        else if (k == "rateOverTime") c.Number(v, k, rateOverTime);
        else if (k == "simulationSpace") {
            if (v == "World") simulationSpace = ParticleSimulationSpace::World;
            else if (v == "Local") simulationSpace = ParticleSimulationSpace::Local;
            else c.Error(k, "expected \"World\" or \"Local\"");
        } else if (k == "shape") {
            if (v == "Point") shape = ParticleShape::Point;
            else if (v == "Sphere") shape = ParticleShape::Sphere;
            else if (v == "Hemisphere") shape = ParticleShape::Hemisphere;
            else if (v == "Cone") shape = ParticleShape::Cone;
            else c.Error(k, "expected \"Point\", \"Sphere\", \"Hemisphere\" or \"Cone\"");
        } else if (k == "maxParticles") {
            if (v.is_number_integer() && v.get<int>() > 0) maxParticles = v.get<int>();
            else c.Error(k, "expected a whole number above 0");
        } else if (k == "randomSeed") {
            if (v.is_number_unsigned()) randomSeed = v.get<uint32_t>();
            else c.Error(k, "expected a whole number of 0 or more");
        } else if (k == "bursts") {
            bursts.clear();
            if (!v.is_array()) {
                c.Error(k, "expected an array of {\"time\", \"count\"}");
                continue;
            }
            for (size_t i = 0; i < v.size(); ++i) {
                const json& b = v[i];
                if (!b.is_object() || !b.value("count", json()).is_number_integer() ||
                    !b.value("time", json(0)).is_number()) {
                    c.Error(k + "/" + std::to_string(i), "expected {\"time\": seconds, \"count\": particles}");
                    continue;
                }
                bursts.push_back({b.value("time", 0.f), b["count"].get<int>()});
            }
        } else {
            c.Error(k, "unknown setting");
        }
    }
    return errors.size() == before;
}
