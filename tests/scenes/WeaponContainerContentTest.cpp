// Weapon containers in a level file: each broken container is reported at its JSON path.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/content/ContentFiles.h"
#include "scenes/LevelParser.h"

TEST(WeaponContainerContent, BrokenContainersAreReportedAtTheirPath) {
    struct Case {
        const char* pointer;
        const char* value;
        const char* expected;
    };
    // Indices count from zero, so this is the first container of the second carriage. Each case's
    // pointer is appended to it: "/price" becomes /train/wagons/1/containers/0/price.
    const char* at = "/train/wagons/1/containers/0";
    const Case cases[] = {
        {"/dependencies", R"(["Wagon_Bought_Wagon_9"])", "/train/wagons/1/containers/0/dependencies/0"},
        {"/dependencies", R"(["Wagon_Bought_Wagon_4"])", "expected a purchase of this level; nothing here saves \"Wagon_Bought_Wagon_4\""},
        {"/weapons", "[]", "/train/wagons/1/containers/0/weapons: expected at least one of"},
        {"/price", "-5", "/train/wagons/1/containers/0/price: expected a non-negative integer"},
        {"/zone", R"("Nowhere")", "/train/wagons/1/containers/0/zone: expected a purchase zone"},
        {"/speed", "3", "/train/wagons/1/containers/0/speed"},
    };
    std::ifstream in(ContentFiles::Resolve("levels/level_1.json"));
    const nlohmann::json shipped = nlohmann::json::parse(in);
    for (const Case& c : cases) {
        nlohmann::json level = shipped;
        // Indexing with a JSON pointer replaces a member or adds it when the object lacks it, so a
        // case can also introduce a key.
        level[nlohmann::json::json_pointer(std::string(at) + c.pointer)] = nlohmann::json::parse(c.value);
        ContentIssues issues;
        EXPECT_FALSE(LevelParser::Parse(level, "levels/level_1.json", issues)) << c.pointer;
        EXPECT_TRUE(issues.Contains(c.expected)) << "wanted: " << c.expected;
    }
    // A second weapon place on the same carriage would share its saved record.
    nlohmann::json twice = shipped;
    // The appended container is an exact copy, valid on its own; only its presence beside the
    // first can make the level fail.
    twice["train"]["wagons"][1]["containers"].push_back(twice["train"]["wagons"][1]["containers"][0]);
    ContentIssues issues;
    EXPECT_FALSE(LevelParser::Parse(twice, "levels/level_1.json", issues));
    // The saved key must appear in the report exactly as spelled here, ending in the carriage's
    // id, Wagon_2 for index 1.
    EXPECT_TRUE(issues.Contains("TrainWrapon_Installed_Wagon_2"));
}
