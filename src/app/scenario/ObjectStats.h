#pragma once
// Live stats of scene objects that scenarios check after an upgrade, for `expect STAT OBJECT OP N`:
//   health   the full health of the object's HealthManager (the player after a health step)
//   reload   the seconds between two shots of the object's TrainWeapon (a turret after a rate step)
//   height   the object's world height (a player who stays on the station or the deck)
#include <optional>
#include <string>

class GameObject;

namespace ObjectStats {
bool IsStat(const std::string& name);
// Nothing when the object lacks the component the stat reads.
std::optional<double> Read(const std::string& stat, const GameObject& object);
}  // namespace ObjectStats
