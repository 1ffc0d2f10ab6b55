// Every shipped level's turrets carry the references they cannot work without, and a turret built
// without one is named by its path.
#include <gtest/gtest.h>

#include "combat/TrainWeapon.h"
#include "platform/RequiredReferences.h"
#include "platform/Scene.h"
#include "scenes/LevelBuilder.h"
#include "support/TestWorld.h"

TEST(RequiredReferences, ShippedLevelsMissNoneAndAStrippedTurretIsNamedByItsPath) {
    for (const char* file : {"levels/level_1.json", "levels/level_3.json", "levels/level_5.json"}) {
        SCOPED_TRACE(file);
        TestWorld w;
        BuildLevel(w.scene(), file);
        EXPECT_EQ(RequiredReferences::MissingIn(w.scene()), std::vector<std::string>{});
    }
    TestWorld w;
    BuildLevel(w.scene(), "levels/level_1.json");
    TrainWeapon* turret = w.scene().FindFirst<TrainWeapon>(true);
    ASSERT_NE(turret, nullptr);
    turret->_shootingModule = nullptr;
    EXPECT_EQ(RequiredReferences::MissingIn(w.scene()),
              std::vector<std::string>{turret->gameObject()->Path() + ": TrainWeapon._shootingModule is not set"});
}
