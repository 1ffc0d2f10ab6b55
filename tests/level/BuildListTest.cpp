// Reading the scene list: what each entry builds, and the errors for broken files.
#include <gtest/gtest.h>

#include "level/FirstScene.h"
#include "platform/Engine.h"
#include "scenes/BuildList.h"

// Reads the real list, so it also fails when the shipped content is wrong. Two entries are the
// minimum: the first scene and one level. The first entry is built into a standalone Scene to show
// that it really produces the FirstScene component.
TEST(BuildList, TheShippedListStartsWithTheFirstSceneFollowedByLevels) {
    const auto scenes = BuildList::Create();
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[0].name, "FirstScene");
    Scene first("FirstScene", 0);
    scenes[0].build(first);
    EXPECT_NE(first.FindFirst<FirstScene>(true), nullptr);
}

TEST(BuildList, LevelEntriesBuildThroughTheLevelBuilderWithTheirFile) {
    std::vector<std::string> built;
    // The callback stands in for the level builder and only records the file it is given. Parsing
    // must not call it; it runs when an entry's build is invoked.
    const auto scenes = BuildList::Parse(
        R"({"scenes":[{"name":"First"},{"name":"A","level":"levels/a.json"},{"name":"B","level":"levels/b.json"}]})",
        "build.json", [&](Scene&, const std::string& file) { built.push_back(file); });
    ASSERT_EQ(scenes.size(), 3u);
    EXPECT_EQ(scenes[2].name, "B");
    Scene s;
    // Built in reverse order, so the recorded files come out as b then a. This shows that each
    // entry holds its own file and does not depend on its position.
    scenes[2].build(s);
    scenes[1].build(s);
    EXPECT_EQ(built, (std::vector<std::string>{"levels/b.json", "levels/a.json"}));
}

TEST(BuildList, BrokenFilesNameTheFileAndTheJsonPath) {
    // Each row breaks one rule and keeps the rest of the list valid, so the reported path can only
    // come from that fault. Messages are matched as substrings; some rows give just the start of
    // the text. A level path is refused for a parent step, a leading slash or an empty segment.
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"scenes":[)", "build.json: expected valid JSON"},
        {R"([1,2])", "build.json: expected an object"},
        {R"({"levels":[]})", "build.json: /scenes: expected an array of the first scene and at least one level"},
        {R"({"scenes":[]})", "build.json: /scenes: expected an array"},
        {R"({"scenes":[{"name":"F"}]})", "build.json: /scenes: expected an array"},
        {R"({"scenes":[7,{"name":"L","level":"levels/a.json"}]})", "build.json: /scenes/0: expected an object"},
        {R"({"scenes":[{"name":""},{"name":"L","level":"levels/a.json"}]})", "build.json: /scenes/0/name: expected a non-empty string"},
        {R"({"scenes":[{"name":"F","level":"levels/a.json"},{"name":"L","level":"levels/a.json"}]})", "build.json: /scenes/0/level: the first scene"},
        {R"({"scenes":[{"name":"F"},{"name":"L"}]})", "build.json: /scenes/1/level: expected the level file"},
        {R"({"scenes":[{"name":"F"},{"name":"L","level":3}]})", "build.json: /scenes/1/level: expected the level file"},
        {R"({"scenes":[{"name":"F"},{"name":"L","level":"../../etc/passwd"}]})", "/scenes/1/level: expected a path inside the content folder"},
        {R"({"scenes":[{"name":"F"},{"name":"L","level":"/abs.json"}]})", "/scenes/1/level: expected a path inside the content folder"},
        {R"({"scenes":[{"name":"F"},{"name":"L","level":"levels//a.json"}]})", "/scenes/1/level: expected a path inside the content folder"},
    };
    for (const auto& c : cases) {
        try {
            BuildList::Parse(c.json, "build.json", [](Scene&, const std::string&) {});
            // Records the accepted input without leaving the loop, so the remaining rows are still
            // checked.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const BuildListError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.json << " -> " << e.what();
        }
    }
}

TEST(BuildList, EveryProblemIsReportedNotOnlyTheFirst) {
    try {
        BuildList::Parse(R"({"scenes":[{"name":"F","level":"x.json"},{"name":""},{"name":"L","level":"../x.json"}]})",
                         "build.json", [](Scene&, const std::string&) {});
        FAIL();
    } catch (const BuildListError& e) {
        // Four problems in three entries: a level on the first scene, an empty name and a missing
        // level on the second, and a path leaving the content folder on the third.
        EXPECT_EQ(e.issues().Count(), 4u) << e.what();
        for (const char* path : {"/scenes/0/level", "/scenes/1/name", "/scenes/1/level", "/scenes/2/level"})
            EXPECT_NE(std::string(e.what()).find(std::string("build.json: ") + path + ": "), std::string::npos) << path;
    }
}

TEST(BuildList, AMissingFileNamesIt) {
    try {
        BuildList::Load("/nonexistent/build.json", [](Scene&, const std::string&) {});
        FAIL();
    } catch (const BuildListError& e) {
        // Compared as a whole, unlike the parse errors above: there is no JSON path to give when
        // no text could be read.
        EXPECT_STREQ(e.what(), "/nonexistent/build.json: cannot be read (no such file)");
    }
}
