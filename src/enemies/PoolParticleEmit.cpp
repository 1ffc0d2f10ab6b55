/*
 * Looks up the shared emitter on every call and requests a burst at this object's current
 * position; with no effect assigned, nothing happens.
 */
#include "enemies/PoolParticleEmit.h"

#include "core/ServiceLocator.h"
#include "combat/IParticleEmitter.h"
#include "platform/Transform.h"

void PoolParticleEmit::Play() {
    if (_particleSystem) ServiceLocator::Current()->Get<IParticleEmitter>()->Emit(*_particleSystem, transform().position());
}

bool PoolParticleEmit::Operation(std::string_view operation, bool run) {
    return Named(operation, run, {{"Play", [this] { Play(); }}});
}
