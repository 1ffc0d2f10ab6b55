#pragma once
// Base of the pooled projectiles: speed, the launch and end-of-flight scene events, an optional
// impact effect burst through the shared particle emitter, and the hand-back to the pool.
#include "core/CorePoolElement.h"
#include "platform/Math.h"
#include "platform/SceneAction.h"

class Projectile : public CorePoolElement {
public:
    // Scene data.
    float _speed = 30;
    bool _events = true;                 // whether _onLaunch and _onStuck are raised
    SceneAction _onLaunch, _onStuck;
    const Prefab* _stuckEffect = nullptr;  // burst where the flight ends, may be empty

    void OnPoolSpawn() override;

protected:
    void Activate();
    void RaiseLaunch();
    void RaiseStuck();
    // Deactivates and goes back to the pool (or just deactivates when it did not come from one).
    void ReturnToPool();

    Transform* _transform = nullptr;
};
