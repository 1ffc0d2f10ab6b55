/*
 * Asks the shared IParticleEmitter to play its effect at the object's position; with no effect
 * set, InvokeOperation still reports "Play" as handled.
 */
#include "enemies/PoolParticlePlay.h"

#include "core/ServiceLocator.h"
#include "combat/IParticleEmitter.h"
#include "platform/Transform.h"

void PoolParticlePlay::Play() {
    if (_particleSystem) ServiceLocator::Current()->Get<IParticleEmitter>()->Play(*_particleSystem, transform().position());
}

bool PoolParticlePlay::InvokeOperation(std::string_view operation) {
    if (operation != "Play") return false;
    Play();
    return true;
}
