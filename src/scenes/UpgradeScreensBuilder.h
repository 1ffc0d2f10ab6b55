#pragma once
// Builds the four upgrade screens on a canvas of their own ("UpgradeScreens"), each line with its
// level points, captions worded from the level's tables, and its buy button. Paths scenarios tap:
// "UpgradeScreens/PlayerUpgrade/Panel/Damage/Buy/Active", ".../UnitsShop/Panel/Soldier/Button",
// "UpgradeScreens/TrainWeaponUpgrade/Panel/Tabs/Mortar".
class Scene;
struct LevelData;

namespace UpgradeScreensBuilder {
void Build(Scene& scene, const LevelData& level);
}  // namespace UpgradeScreensBuilder
