/*
 * Asks the shared emitter to start the effect where this object stands at the time of the call; an
 * unassigned effect is skipped.
 */
#include "enemies/PoolParticlePlay.h"

#include "core/ServiceLocator.h"
#include "combat/IParticleEmitter.h"
#include "platform/Transform.h"

void PoolParticlePlay::Play() {
    if (_particleSystem) ServiceLocator::Current()->Get<IParticleEmitter>()->Play(*_particleSystem, transform().position());
}

bool PoolParticlePlay::Operation(std::string_view operation, bool run) {
    return Named(operation, run, {{"Play", [this] { Play(); }}});
}
