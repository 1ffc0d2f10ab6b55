#pragma once
// Pool templates of the turret projectiles, one per kind for the whole run (the pool keys on the
// address): a Gatling tracer, a mortar shell that bursts in a blast, a Tesla arc with sparks.
#include "platform/Scene.h"

namespace ProjectilePrefabs {
const Prefab& Tracer();
const Prefab& Shell();
const Prefab& Arc();
}  // namespace ProjectilePrefabs
