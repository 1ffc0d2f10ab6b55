/*
 * Moves a template's shared particle system to the requested position, then bursts or plays it.
 * Emit and Play both get it from Instance, which creates it on demand, and skip the request when
 * there is none.
 */
#include "enemies/ParticleEmitter.h"

#include "core/ServiceLocator.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/particles/ParticleSystem.h"

void ParticleEmitter::Register() { ServiceLocator::Current()->Register<IParticleEmitter>(this); }

ParticleSystem* ParticleEmitter::Instance(const Prefab& effect) {
    // A failed instantiation leaves the slot empty, so the next request tries again.
    Handle<ParticleSystem>& slot = _emitters[&effect];
    if (!slot) {
        GameObject* go = scene()->Instantiate(effect);
        slot = go ? go->GetComponent<ParticleSystem>() : nullptr;
    }
    return slot.Get();
}

void ParticleEmitter::Emit(const Prefab& effect, Vec3 position) {
    if (ParticleSystem* ps = Instance(effect)) {
        ps->transform().SetPosition(position);
        ps->Emit(BurstCount);
    }
}

void ParticleEmitter::Play(const Prefab& effect, Vec3 position) {
    if (ParticleSystem* ps = Instance(effect)) {
        ps->transform().SetPosition(position);
        ps->Play();
    }
}
