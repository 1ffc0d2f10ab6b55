#pragma once
// The templates hired crew is made from. A soldier: the soldier body with its clips, health on the
// player's side (zombies go for it) with a bar, and a hand holding every gun and blade the soldier
// table names, all hidden until equipped; its guns fire `bullet` projectiles. A mechanic: the
// mechanic body driven by its animator ("IsTrainWeaponInteract", "Death").
#include <memory>

struct Prefab;
struct SoldierUpgradesData;

namespace CrewTemplates {
// `priority`: the target priority of the soldier's health (what boarding zombies go for first).
std::shared_ptr<const Prefab> Soldier(const SoldierUpgradesData& table, const Prefab* bullet, int priority);
std::shared_ptr<const Prefab> Mechanic();
}  // namespace CrewTemplates
