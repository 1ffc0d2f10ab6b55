/*
 * Holds the weapon config reader to two promises: the shipped tables give the designed first and
 * last values, and broken tables are refused with a message naming the file and JSON path. The
 * broken cases write their JSON into a temporary content root, then read it back through the
 * weapon loader, the general config check, or both. The shipped test creates no such folder,
 * because it needs the real content root.
 */
#include <gtest/gtest.h>

#include "combat/TrainWeaponConfig.h"
#include "scenes/ConfigData.h"
#include "platform/content/ContentFiles.h"
#include "scenes/WeaponConfigFiles.h"
#include "support/ContentFolder.h"

namespace {
// A content folder holding one weapon config.
struct ConfigFolder : ContentFolder {
    // Whatever kind the JSON declares, it lands at this one path, which is why the tests below
    // always load config/gatling.json.
    explicit ConfigFolder(const std::string& json) { Write("config/gatling.json", json); }
};
}  // namespace

TEST(WeaponConfigFiles, ShippedConfigsCarryTheDesignedTracks) {
    struct Case {
        TrainWeaponID kind;
        float firstDamage, lastDamage, firstDelay, lastDelay;
        int activation;
    };
    const Case cases[] = {{TrainWeaponID::Gatling, 1, 5, 0.15f, 0.06f, 1},
                          {TrainWeaponID::Mortar, 15, 45, 2.5f, 1.2f, 2},
                          {TrainWeaponID::Tesla, 8, 20, 1.0f, 0.5f, 3}};
    for (const Case& c : cases) {
        ContentIssues issues;
        auto config = WeaponConfigFiles::Load(WeaponConfigFiles::PathOf(c.kind), issues);
        ASSERT_TRUE(config) << WeaponConfigFiles::PathOf(c.kind);
        EXPECT_FLOAT_EQ(config->Damage(0), c.firstDamage);
        EXPECT_FLOAT_EQ(config->Damage(config->TotalLevels()), c.lastDamage);
        EXPECT_FLOAT_EQ(config->FireDelay(0), c.firstDelay);
        // Level 99 must still give the final delay: for Gatling, level 0 gives 0.15 and level 99
        // gives 0.06.
        EXPECT_FLOAT_EQ(config->FireDelay(99), c.lastDelay);
        EXPECT_EQ(config->ActivationLevel(), c.activation);
    }
}

TEST(WeaponConfigFiles, BrokenTablesAreRefusedAtTheirPath) {
    struct Case {
        const char* json;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"kind": "TrainWeaponConfig", "health": 100, "levels": []})", "config/gatling.json: /levels: expected at least one row"},
        {R"({"kind": "TrainWeaponConfig", "health": 100})", "config/gatling.json: /levels: missing"},
        {R"({"kind": "TrainWeaponConfig", "health": 0, "levels": [{"damage": 1}]})", "config/gatling.json: /health: expected a positive number"},
        {R"({"kind": "TrainWeaponConfig", "levels": [{"damage": -1}]})", "config/gatling.json: /levels/0/damage"},
        {R"({"kind": "TrainWeaponConfig", "levels": [{"damage": 1, "fireRate": 2}]})", "config/gatling.json: /levels/0/fireRate"},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so the previous content root is back before the next
        // case writes its own file.
        ConfigFolder folder(c.json);
        ContentIssues issues;
        EXPECT_FALSE(WeaponConfigFiles::Load("config/gatling.json", issues)) << c.json;
        // Kept apart from the loader's issues; sharing one list would let the loader's findings
        // satisfy the check's assertion.
        ContentIssues checked;
        ConfigFiles::Check("config/gatling.json", checked);
        EXPECT_FALSE(checked.Empty()) << "check-content sees it too: " << c.json;
        bool found = false;
        // A substring match, so a case may give only the start of a message, and further issues
        // beside the wanted one do no harm.
        for (const auto& issue : issues.All()) found = found || issue.ToString().find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << "wanted " << c.expected << " for " << c.json;
    }
}

// The file name plays no part in the choice: a SoldierUpgradeConfig stored as gatling.json must
// still get its own complaint about empty levels. The first case spells out the whole list of
// kinds in order, so a change to that list has to be made here too.
TEST(ConfigFiles, CheckChoosesTheReaderByKindAndNamesEveryKind) {
    const struct {
        const char* json;
        const char* expected;
    } cases[] = {
        {R"({"kind": "Laser"})", "/kind: expected one of \"LevelMoneyReward\", \"PlayerUpgradeConfig\", "
                                 "\"SoldierUpgradeConfig\", \"FrameworkSettings\", \"TrainWeaponConfig\""},
        {R"({"levels": []})", "/kind: missing; expected the config's kind"},
        {R"({"kind": "SoldierUpgradeConfig", "levels": []})", "/levels: expected at least one row"},
        {R"({"kind": "TrainWeaponConfig", "levels": [{"damage": -1}]})", "/levels/0/damage"},
    };
    for (const auto& c : cases) {
        ConfigFolder folder(c.json);
        ContentIssues issues;
        ConfigFiles::Check("config/gatling.json", issues);
        EXPECT_TRUE(issues.Contains(c.expected)) << c.json;
    }
}
