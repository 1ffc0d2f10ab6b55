#pragma once
// The pool templates of enemy prefab files: one Prefab per file for the whole run (the pool keys on
// its address). Building one makes the enemy with its animated body, hit capsule, health, health bar,
// kill reward, blood and death bursts and its state machine.
#include "platform/Scene.h"
#include "scenes/PrefabData.h"

namespace EnemyPrefabs {
// `data` must hold an enemy block and outlive the run (PrefabFiles::Find keeps it).
const Prefab& Of(const PrefabData& data);
}  // namespace EnemyPrefabs
