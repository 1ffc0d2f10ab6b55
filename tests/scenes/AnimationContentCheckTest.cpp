// check-content on animation files: problems carry the file and the JSON path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/animation/AnimatorController.h"
#include "platform/particles/ParticleEffects.h"
#include "scenes/ContentCheck.h"
#include "platform/content/ContentFiles.h"
#include "support/TempDir.h"

namespace {
// Creates the missing parent folders first, because a stream cannot create them. The unnamed
// stream closes at the end of its statement, so the file is complete before the checker reads it.
void Write(const TempDir& dir, const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(dir / path).parent_path());
    std::ofstream(dir / path) << text;
}
}  // namespace

TEST(AnimationContentCheck, ReportsEachKindOfFileAtItsPath) {
    TempDir dir;
    // A negative clip length, in a rig that is otherwise usable.
    Write(dir, "animation/rigs/stick.json", R"({"parts": [{"name": "Body"}], "clips": [{"name": "Idle", "length": -1}]})");
    // Names a rig for which this folder has no file.
    Write(dir, "animation/bodies/ghost.json", R"({"rig": "nothing_here"})");
    // The range runs from 2 down to 1 and the second key is unknown. Both must be reported, so the
    // first problem may not end the check.
    Write(dir, "particles/smoke.json", R"({"startLifetime": [2, 1], "sparkle": true})");
    Write(dir, "animation/walker.json",
          R"({"parameters": [{"name": "Go", "type": "bool"}], "layers": [{"states": [{"name": "A"}],
              "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Go"}]}]}]})");
    // A rig without a single part, with a clip to bake.
    Write(dir, "animation/rigs/empty.json", R"({"parts": [1, "hip"], "clips": [{"name": "Idle", "length": 1}]})");
    // State behaviours with fields of the wrong kind.
    Write(dir, "animation/behaving.json", R"({"layers": [{"states": [{"name": "A", "behaviours": [
              {"type": "AnimatorTriggerEvent", "_triggerType": "enter", "_triggerID": 4},
              {"type": "AnimatorTriggerEvent", "_triggerType": 2, "_triggerID": 9, "_time": 1.5},
              {"type": "AnimatorTriggerEvent", "_triggerType": 0},
              {"type": "RandomAnimatorFloat", "_triggerId": "Variant", "_ids": [0, "one"]},
              {"type": "RandomAnimatorFloat", "_ids": [], "_idz": 1}]}]}]})");
    // The content root is shared by the whole process, so it is remembered here and put back at
    // the end; later tests would otherwise look in the temporary folder.
    const std::string previousRoot = ContentFiles::Root();
    ContentFiles::SetRoot(dir.str());
    struct Case {
        const char* file;
        const char* expected;
    };
    // Indices in the paths count from 0, so "_ids/1" is the text "one" behind a valid 0. The last
    // three rows belong to a single behaviour that lacks its id, has an empty list and carries an
    // unknown key. The animation/behaving.json rows give only the JSON path, as the earlier rows
    // already cover the file name in front of it.
    const Case cases[] = {
        {"animation/rigs/stick.json", "animation/rigs/stick.json: /clips/0/length"},
        {"animation/bodies/ghost.json", "animation/bodies/ghost.json: /rig"},
        {"animation/walker.json", "animation/walker.json: /layers/0/transitions/0/to"},
        {"particles/smoke.json", "particles/smoke.json: /startLifetime"},
        {"particles/smoke.json", "particles/smoke.json: /sparkle: unknown key"},
        {"animation/rigs/empty.json", "animation/rigs/empty.json: /parts/0: expected an object with a \"name\""},
        {"animation/behaving.json", "/layers/0/states/0/behaviours/0/_triggerType: expected an integer in 0..2"},
        {"animation/behaving.json", "/layers/0/states/0/behaviours/1/_triggerID: expected an integer in 0..4"},
        {"animation/behaving.json", "/layers/0/states/0/behaviours/1/_time: expected a number in 0..1"},
        {"animation/behaving.json", "/layers/0/states/0/behaviours/2/_triggerID: missing; expected an event id in 0..4"},
        {"animation/behaving.json", "/layers/0/states/0/behaviours/3/_ids/1: expected a number"},
        {"animation/behaving.json", "/layers/0/states/0/behaviours/4/_triggerId: missing; expected a string"},
        {"animation/behaving.json", "/layers/0/states/0/behaviours/4/_ids: expected at least one number"},
        {"animation/behaving.json", "/layers/0/states/0/behaviours/4/_idz: unknown key"},
    };
    for (const auto& c : cases) {
        // A new list for each row, so a problem found in an earlier file cannot satisfy a later
        // one. A file named in several rows is checked again each time.
        ContentIssues issues;
        ContentCheck::File(c.file, issues);
        // The first issue is read only when there is one, so a file without problems fails with a
        // message instead of an access past the end. EXPECT keeps the loop going, so the root is
        // still restored after a failure.
        EXPECT_TRUE(issues.Contains(c.expected)) << c.file << ": " << (issues.Empty() ? "no issue" : issues.All()[0].ToString());
    }
    ContentFiles::SetRoot(previousRoot);
}
