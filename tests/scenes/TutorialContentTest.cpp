// A level's tutorial entry: each broken one is reported at its JSON path, and the weapon it names is
// the buy button the hand shows.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/content/ContentFiles.h"
#include "scenes/LevelParser.h"

// The shipped level has to parse first: with the unpatched file accepted, a refusal further down
// can only come from the one value a case replaces.
TEST(TutorialContent, BrokenEntriesAreReportedAtTheirPathAndTheWeaponIsKept) {
    std::ifstream in(ContentFiles::Resolve("levels/level_2.json"));
    const nlohmann::json shipped = nlohmann::json::parse(in);
    {
        ContentIssues issues;
        const auto level = LevelParser::Parse(shipped, "levels/level_2.json", issues);
        // Stops the test here when nothing was parsed, since the next line reads through the
        // result.
        ASSERT_TRUE(level);
        EXPECT_EQ(level->tutorial.weapon, "Mortar") << "level 2's hand shows the kind it unlocks";
    }
    struct Case {
        const char* pointer;
        // JSON text, not a plain string: R"("Railgun")" parses to the string Railgun, while "3"
        // parses to a number and so tests the wrong type.
        const char* value;
        const char* expected;
    };
    const Case cases[] = {
        {"/tutorial/weapon", R"("Railgun")", "/tutorial/weapon: expected a weapon kind the container \"Container_Wagon_1_FR\" offers"},
        {"/tutorial/weapon", "3", "/tutorial/weapon"},
        {"/tutorial/container", R"("Nowhere")", "/tutorial/container: expected a weapon container of this level's train"},
        {"/tutorial/purchase", R"("Wagon_2")", "/tutorial/purchase: expected a platform"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        // A fresh copy per case, so one broken entry never carries over into the next.
        nlohmann::json level = shipped;
        level[nlohmann::json::json_pointer(c.pointer)] = nlohmann::json::parse(c.value);
        ContentIssues issues;
        EXPECT_FALSE(LevelParser::Parse(level, "levels/level_2.json", issues));
        EXPECT_TRUE(issues.Contains(c.expected)) << "wanted: " << c.expected;
    }
}
