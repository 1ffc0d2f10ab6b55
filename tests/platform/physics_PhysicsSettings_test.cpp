/*
 * Checks that physics settings are read from JSON, that bad input is rejected with a message
 * giving the file and the spot, and that layer names resolve against whichever settings are
 * installed. The parsing tests fill their own settings object and issue list, so they leave the
 * shared current settings alone. The layer mask test replaces those and must put them back.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsSettings.h"

TEST(PhysicsSettings, ShippedFileLoadsWithTheGameLayers) {
    PhysicsSettings s;
    ContentIssues issues;
    ASSERT_TRUE(PhysicsSettings::Load("physics.json", s, issues))
        << issues.All()[0].ToString();
    // Only presence is checked, at whatever index the file gives each name, so renumbering layers
    // does not break this test.
    for (const char* name : {"Default", "Player", "Enemy", "Zone"}) {
        bool found = false;
        for (auto& n : s.layerNames) found |= n == name;
        EXPECT_TRUE(found) << name;
    }
    EXPECT_FLOAT_EQ(s.gravity.y, -9.81f);
}

TEST(PhysicsSettings, ParsesLayersMatrixAndGravity) {
    PhysicsSettings s;
    ContentIssues issues;
    ASSERT_TRUE(PhysicsSettings::Parse(
        R"({"gravity": [0, -20, 0], "layers": {"Default": 0, "Enemy": 9, "Zone": 12},
            "ignoreCollisions": [["Zone", "Enemy"]]})",
        "test.json", s, issues));
    EXPECT_EQ(s.layerNames[9], "Enemy");
    // The ignored pair is written with names, Zone then Enemy, but queried by index, 12 and 9.
    EXPECT_FALSE(s.LayersCollide(12, 9));
    EXPECT_FALSE(s.LayersCollide(9, 12)) << "the matrix is symmetric";
    EXPECT_TRUE(s.LayersCollide(9, 9));
    EXPECT_TRUE(s.LayersCollide(0, 12));
    EXPECT_FLOAT_EQ(s.gravity.y, -20.f);
}

TEST(PhysicsSettings, BrokenFilesNameWhatIsWrongAndWhere) {
    struct Case {
        const char* json;
        const char* message;
    };
    // After the file name comes the path to the bad value, with array positions counted from 0:
    // /ignoreCollisions/0/1 is the second name of the first pair, "Ghost".
    const Case cases[] = {
        {R"({"layers": {"Enemy": 40}})", "physics.json: /layers/Enemy: expected an integer in 0..31"},
        {R"({"layers": {"A": 3, "B": 3}})", "physics.json: /layers/B: expected a free index; layer 3 is already \"A\""},
        {R"({"layers": {"A": 3}, "ignoreCollisions": [["A", "Ghost"]]})",
         "physics.json: /ignoreCollisions/0/1: expected a layer name from /layers, not \"Ghost\""},
        {R"({"layers": {"A": 3}, "ignoreCollisions": [["A"]]})", "physics.json: /ignoreCollisions/0: expected a pair"},
        {R"({"layers": {"A": 3}, "gravity": [0, "down", 0]})", "physics.json: /gravity: expected an array of 3 numbers"},
        {R"({"gravity": [0, -9.81, 0]})", "physics.json: /layers: expected an object"},
        {R"({"layers": {}, "colour": 1})", "physics.json: /colour: unknown key"},
        {R"({"layers": )", "physics.json: expected valid JSON; "},
    };
    for (const Case& c : cases) {
        PhysicsSettings s;
        // No case assigns index 5, so a parse that cleared or replaced its output before failing
        // would lose this marker.
        s.layerNames[5] = "Untouched";
        ContentIssues issues;
        EXPECT_FALSE(PhysicsSettings::Parse(c.json, "physics.json", s, issues)) << c.json;
        EXPECT_TRUE(issues.Contains(c.message)) << c.message;
        EXPECT_EQ(s.layerNames[5], "Untouched") << "a failed parse leaves the output alone";
    }
    ContentIssues issues;
    PhysicsSettings s;
    EXPECT_FALSE(PhysicsSettings::Load("/nonexistent/physics.json", s, issues));
    ASSERT_EQ(issues.Count(), 1u);
    EXPECT_EQ(issues.All()[0].ToString(), "/nonexistent/physics.json: cannot be read (no such file)");
}

TEST(LayerMask, NamesMapToTheInstalledLayers) {
    // Later tests would see the layers installed here, so a copy is kept to reinstall on the last
    // line. The checks between use EXPECT, which carries on after a failure, so the restore still
    // runs.
    const PhysicsSettings saved = PhysicsSettings::Current();
    PhysicsSettings s;
    s.layerNames[9] = "Enemy";
    s.layerNames[8] = "Player";
    PhysicsSettings::SetCurrent(s);
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(8), "Player");
    // Bits 9 and 8 give 512 + 256 = 768.
    EXPECT_EQ(LayerMask::GetMask({"Enemy", "Player"}).value, (1u << 9) | (1u << 8));
    EXPECT_EQ(LayerMask::GetMask({"Enemy", "Nope"}).value, 1u << 9) << "unknown names are left out";
    EXPECT_TRUE(LayerMask::Layer(9).Contains(9));
    EXPECT_FALSE(LayerMask::Layer(9).Contains(8));
    PhysicsSettings::SetCurrent(saved);
}
