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
void Write(const TempDir& dir, const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(dir / path).parent_path());
    std::ofstream(dir / path) << text;
}
}  // namespace

TEST(AnimationContentCheck, ReportsEachKindOfFileAtItsPath) {
    TempDir dir;
    Write(dir, "animation/rigs/stick.json", R"({"parts": [{"name": "Body"}], "clips": [{"name": "Idle", "length": -1}]})");
    Write(dir, "animation/bodies/ghost.json", R"({"rig": "nothing_here"})");
    Write(dir, "particles/smoke.json", R"({"startLifetime": [2, 1], "sparkle": true})");
    Write(dir, "animation/walker.json",
          R"({"parameters": [{"name": "Go", "type": "bool"}], "layers": [{"states": [{"name": "A"}],
              "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Go"}]}]}]})");
    const std::string previousRoot = ContentFiles::Root();
    ContentFiles::SetRoot(dir.str());
    struct Case {
        const char* file;
        const char* expected;
    };
    const Case cases[] = {
        {"animation/rigs/stick.json", "animation/rigs/stick.json: /clips/0/length"},
        {"animation/bodies/ghost.json", "animation/bodies/ghost.json: /rig"},
        {"animation/walker.json", "animation/walker.json: /layers/0/transitions/0/to"},
        {"particles/smoke.json", "particles/smoke.json: /startLifetime"},
        {"particles/smoke.json", "particles/smoke.json: /sparkle: unknown key"},
    };
    for (const auto& c : cases) {
        ContentIssues issues;
        ContentCheck::File(c.file, issues);
        EXPECT_TRUE(issues.Contains(c.expected)) << c.file << ": " << (issues.Empty() ? "no issue" : issues.All()[0].ToString());
    }
    ContentFiles::SetRoot(previousRoot);
}
