/*
 * Passes its effect and current position to the shared IParticleEmitter as a burst, called
 * directly or by operation name; without an effect nothing happens.
 */
#include "enemies/PoolParticleEmit.h"

#include "core/ServiceLocator.h"
#include "combat/IParticleEmitter.h"
#include "platform/Transform.h"

void PoolParticleEmit::Play() {
    if (_particleSystem) ServiceLocator::Current()->Get<IParticleEmitter>()->Emit(*_particleSystem, transform().position());
}

bool PoolParticleEmit::InvokeOperation(std::string_view operation) {
    if (operation != "Play") return false;
    Play();
    return true;
}
