#include "scenes/CombatBuilder.h"

#include "combat/GlobalDamageableTrigger.h"
#include "scenes/SceneParts.h"

using namespace SceneParts;

namespace {
// Wide and long enough for every zombie that chases the train (the spawner's area rides about
// 45 units behind the rear carriage) and everything aboard.
const Vec3 FinderVolume{160.f, 40.f, 320.f};
}  // namespace

void CombatBuilder::Build() {
    GameObject* finder = Object(scene, "DamageableFinder", train);
    // The Default layer hears enemies, the player and the train's turrets alike.
    Trigger(finder, FinderVolume, Vec3(0.f), "Default");
    finder->AddComponent<GlobalDamageableTrigger>();
}
