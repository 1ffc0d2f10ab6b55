#pragma once
// One live particle instance per effect template for the whole scene, reused by every request, so
// hundreds of hits and deaths cost one effect object per kind.
#include <unordered_map>

#include "core/IGameService.h"
#include "combat/IParticleEmitter.h"
#include "platform/Component.h"
#include "platform/Handle.h"

class ParticleSystem;

class ParticleEmitter : public Component, public IParticleEmitter, public IGameService {
public:
    static constexpr int BurstCount = 20;

    void Emit(const Prefab& effect, Vec3 position) override;
    void Play(const Prefab& effect, Vec3 position) override;
    void Register() override;

    // The instance of `effect`, made in the scene root at the first request.
    ParticleSystem* Instance(const Prefab& effect);

private:
    std::unordered_map<const Prefab*, Handle<ParticleSystem>> _emitters;
};
