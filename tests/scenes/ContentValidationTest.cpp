// Content validation: every shipped file passes, and broken files are reported with the file,
// the JSON path and what was expected.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scenes/ContentCheck.h"
#include "platform/content/ContentFiles.h"
#include "scenes/ContentRanges.h"
#include "scenes/LevelParser.h"
#include "support/TempDir.h"

namespace {
// Checks content validation from both sides: the shipped content must give no issues, and
// deliberately damaged content must give the right ones. Damage comes as single edits to a level
// held in memory, as files kept beside the tests, and as files overwritten in a temporary copy of
// the content folder. Each check gathers its findings in a ContentIssues, which the tests search
// for pieces of the expected text. The content root is shared by the tests, so the one that moves
// it has to put it back. The last test checks the range table itself, through the same lookup by
// kind and path.
const std::string kBroken = std::string(IRONHAUL_TESTS_DIR) + "/scenes/broken/";

// Resolves the name against the current content root, so it reads the shipped level only while
// that root is in place. A file that cannot be opened or parsed makes the JSON library throw,
// which fails the calling test.
nlohmann::json ReadLevel(const std::string& file) {
    std::ifstream in(ContentFiles::Resolve(file));
    return nlohmann::json::parse(in);
}

// Joins the issues one to a line for failure messages, so a failed check shows what was reported
// instead; with no issues the text is empty.
std::string Lines(const ContentIssues& issues) {
    std::string out;
    for (const ContentIssue& i : issues.All()) out += i.ToString() + "\n";
    return out;
}
}  // namespace

TEST(ContentValidation, EveryShippedFileIsValid) {
    const std::vector<std::string> files = ContentCheck::AllFiles();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(files.empty());
    int levels = 0;
    for (const std::string& f : files) {
        // A fresh list for each file keeps one file's problems from being counted against the
        // next.
        ContentIssues issues;
        // A file of no known kind would get a syntax check only, here and in the fuzz target's seeds.
        EXPECT_NE(ContentCheck::File(f, issues), "json") << f << " is checked as plain JSON";
        EXPECT_TRUE(issues.Empty()) << Lines(issues);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: "levels/level_3.json" adds 1 and "build.json" adds 0.
        levels += f.rfind("levels/", 0) == 0;
    }
    // A lower bound, so new levels need no change here while a listing that loses the levels
    // folder still fails.
    EXPECT_GE(levels, 5);
}

// One level edited at a JSON path: the problem is reported at that path, and the level is refused.
struct LevelEdit {
    // A JSON Pointer into level_3.json; array indexes count from 0, so /train/wagons/2 is the
    // third carriage.
    const char* pointer;
    // A string needs its own quotes inside the literal, as in "\"cheap\"", because the text is
    // parsed before it is stored.
    const char* value;  // JSON text; null removes the member
    // Any part of the issue's text will do; some rows include the file name to pin the whole line,
    // others only the telling end.
    const char* expected;
};

class BrokenLevel : public ::testing::TestWithParam<LevelEdit> {};

// Applies one edit to an otherwise valid level, so the refusal can come only from that edit. The
// level is read again for each row, and edits never add up.
TEST_P(BrokenLevel, IsReportedAtItsPath) {
    const LevelEdit& edit = GetParam();
    nlohmann::json level = ReadLevel("levels/level_3.json");
    const nlohmann::json::json_pointer at(edit.pointer);
    // Writing through the pointer creates a member that is not there yet, which is how the unknown
    // key /train/wagonz gets in. Removal has to go through the holder of the member: /route/base
    // is split into /route and the key "base".
    if (edit.value) level[at] = nlohmann::json::parse(edit.value);
    else level[at.parent_pointer()].erase(at.back());
    ContentIssues issues;
    // Both checks are non-fatal, so a level wrongly accepted still prints the issues it collected.
    // Other issues beside the expected one are allowed, since one edit can upset several rules.
    EXPECT_FALSE(LevelParser::Parse(level, "levels/level_3.json", issues));
    EXPECT_TRUE(issues.Contains(edit.expected)) << "wanted: " << edit.expected << "\ngot:\n" << Lines(issues);
}

// The rows lean on the order and names inside level_3.json, so reordering its carriages or zones
// means changing the indexes here. The reported path can differ from the edited one: renaming zone
// 5 is reported at /train/wagons/1, which then finds no zone called "Wagon_2". For the walk-in
// rows, zone 0 placed at y 0 spans -1..1 and ends below the player's 1.5..3.3; at y 9 the same
// zone spans 8..10 and starts above him.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenLevel,
    ::testing::Values(
        LevelEdit{"/train/wagons/2/purchase/price", "-5",
                  "levels/level_3.json: /train/wagons/2/purchase/price: expected a non-negative integer"},
        LevelEdit{"/train/wagons/2/purchase/price", "\"cheap\"", "/train/wagons/2/purchase/price: expected a non-negative integer"},
        LevelEdit{"/train/wagons/1/purchase/price", nullptr, "/train/wagons/1/purchase/price: missing; expected a non-negative integer"},
        LevelEdit{"/train/wagons/1/id", "\"Wagon_9\"", "/train/wagons/1/id: expected a wagon id (Wagon_1..Wagon_4)"},
        LevelEdit{"/train/wagons/2/id", "\"Wagon_2\"", "/train/wagons/2/id: expected a unique wagon id; \"Wagon_2\" is used twice"},
        LevelEdit{"/train/wagons/1/platforms/0/id", "\"Wagon_3_FR\"", "/train/wagons/1/platforms/0/id: expected a platform id of Wagon_2"},
        LevelEdit{"/train/wagons/0/purchase/defaultPurchased", "false", "/train/wagons/0: expected the locomotive carriage first"},
        LevelEdit{"/train/wagons/1/zone", "\"Nowhere\"",
                  "/train/wagons/1/zone: expected a purchase zone; there is no zone named \"Nowhere\" in /station/purchaseZones"},
        LevelEdit{"/station/purchaseZones/5/name", "\"Renamed\"", "/train/wagons/1: expected a purchase zone; there is no zone named \"Wagon_2\""},
        LevelEdit{"/train/wagons/1/purchase/dependencies", "[\"Platform_Bought_Wagon_4_FR\"]",
                  "/train/wagons/1/purchase/dependencies/0: expected a purchase of this level; nothing here saves \"Platform_Bought_Wagon_4_FR\""},
        LevelEdit{"/train/wagons/1/purchase/dependencies", "[\"Wagon_Bought_Wagon_2\"]", "is this purchase itself"},
        LevelEdit{"/train/wagons/1/purchase/dependencies", "[\"Money\"]", "/dependencies/0: expected a bought flag"},
        LevelEdit{"/train/wagons/1/platforms/1/purchase/save", "\"Platform_Bought_Wagon_2_FR\"",
                  "\"Platform_Bought_Wagon_2_FR\" is also saved by /train/wagons/1/platforms/0/purchase"},
        LevelEdit{"/train/wagons/1/purchase/mode", "\"Sometimes\"", "/train/wagons/1/purchase/mode: expected one of \"Temporary\", \"Instant\""},
        LevelEdit{"/train/wagons/1/prefab", "\"boat\"", "/train/wagons/1/prefab: expected a prefab for Wagon_2; prefabs/boat.json: cannot be read"},
        LevelEdit{"/train/wagons/1/containers/0/weapons", "[\"Laser\"]", "/containers/0/weapons/0: expected one of \"Gatling\", \"Mortar\", \"Tesla\""},
        LevelEdit{"/train/maxSpeed", "0", "/train/maxSpeed: expected a positive number"},
        LevelEdit{"/train/wagonz", "[]", "/train/wagonz: unknown key"},
        LevelEdit{"/route/finish", "10", "/route/finish: expected a z beyond preFinish"},
        LevelEdit{"/route/base", nullptr, "/route/base: missing; expected a number (world z)"},
        LevelEdit{"/station/gates/z", "0", "/station/gates/z: expected a z beyond the base point"},
        LevelEdit{"/station/purchaseZones/0/size", "[1, 0, 1]", "/station/purchaseZones/0/size: expected three positive sizes"},
        LevelEdit{"/station/purchaseZones/1/name", "\"Wagon_1_FR\"", "expected a unique zone name; \"Wagon_1_FR\" is used twice"},
        // Zones the player standing on the station (its top at y 1.5) never walks into.
        LevelEdit{"/station/purchaseZones/0/position", "[8.5, 0, 42.3]",
                  "/station/purchaseZones/0/position: expected a zone the player can walk into; it spans y -1..1, the "
                  "player on the station y 1.5..3.3"},
        LevelEdit{"/station/purchaseZones/2/position", "[14, -4, 40]", "/station/purchaseZones/2/position: expected a zone the player can walk into"},
        LevelEdit{"/station/purchaseZones/0/position", "[8.5, 9, 42.3]", "/station/purchaseZones/0/position: expected a zone the player can walk into"},
        LevelEdit{"/station/upgradeZones/player/position", "[5, 0, 47]", "/station/upgradeZones/player/position: expected a zone the player can walk into"},
        // Reward tables stay inside the content folder.
        LevelEdit{"/rewards", "\"../../secret\"",
                  "/rewards: expected a valid level reward config; config/../../secret.json: cannot be read: expected a path "
                  "inside the content folder"},
        LevelEdit{"/rewards", "\"/etc/passwd\"", "/rewards: expected a valid level reward config; config//etc/passwd.json: cannot be read: expected a path"},
        LevelEdit{"/player/position", "[1, 2]", "/player/position: expected an array of 3 numbers"},
        LevelEdit{"/player/upgrades", "\"missing_table\"", "/player/upgrades: expected a valid player upgrade config; config/missing_table.json"},
        LevelEdit{"/rewards", "\"player_upgrades\"", "/rewards: expected a valid level reward config; config/player_upgrades.json: /kind: expected \"LevelMoneyReward\""},
        LevelEdit{"/spawner/presets/0/enemies/0/prefab", "\"ghost\"", "/spawner/presets/0/enemies/0/prefab: expected an enemy template; prefabs/ghost.json"},
        LevelEdit{"/spawner/presets/0/enemies/0/prefab", "\"carriage\"",
                  "/spawner/presets/0/enemies/0/prefab: expected an enemy template (a prefab with an \"enemy\" block), got \"carriage\""},
        LevelEdit{"/spawner/presets/0/enemies/0/count", "-1", "/spawner/presets/0/enemies/0/count: expected a non-negative integer"},
        LevelEdit{"/spawner/presets/0/enemies/0/count", "2.5", "/spawner/presets/0/enemies/0/count: expected a non-negative integer"},
        LevelEdit{"/train", "5", "/train: expected an object"},
        LevelEdit{"/train/wagons", "\"three\"", "/train/wagons: expected an array"},
        LevelEdit{"/train/wagons", "[]", "/train/wagons: expected at least the locomotive carriage"},
        LevelEdit{"/train/wagons/1", "7", "/train/wagons/1: expected an object"},
        LevelEdit{"/route", "[]", "/route: expected an object"},
        LevelEdit{"/station/purchaseZones", "{}", "/station/purchaseZones: expected an array"},
        LevelEdit{"/events", "[{\"phase\": \"Lunch\", \"onStart\": [{}]}]", "/events/0/onStart/0: expected an operation"},
        LevelEdit{"/props/barrels/0", "{\"position\": [1, 0, 2], \"damage\": -3}", "/props/barrels/0/damage: expected a non-negative number"},
        LevelEdit{"/holograms", "{\"minAlpha\": 0.9, \"maxAlpha\": 0.2}", "/holograms/maxAlpha: expected a value not below minAlpha"},
        LevelEdit{"/camera/fieldOfView", "170", "/camera/fieldOfView: expected a number in 10..120"},
        LevelEdit{"/crew/soldierHirePrice/levelMultiplier", "-1", "/crew/soldierHirePrice/levelMultiplier: expected a non-negative number"}));

// Broken files on disk, as check-content meets them.
struct BrokenFile {
    // Path below kBroken, whose subfolders carry the same names as those of the content folder.
    const char* file;
    // Every text listed must be found; issues beyond these do not fail the test.
    std::vector<const char*> expected;
};

class BrokenFiles : public ::testing::TestWithParam<BrokenFile> {};

// Goes through the check by file rather than the level parser, so configs, prefabs, physics and
// the build list are covered as well as levels.
TEST_P(BrokenFiles, ReportEveryProblem) {
    const BrokenFile& b = GetParam();
    ContentIssues issues;
    ContentCheck::File(kBroken + b.file, issues);
    // Stops here when the file is accepted whole, rather than failing once more for each expected
    // text with nothing to show.
    ASSERT_FALSE(issues.Empty());
    for (const char* e : b.expected) EXPECT_TRUE(issues.Contains(e)) << "wanted: " << e << "\ngot:\n" << Lines(issues);
}

// Several rows put more than one fault in a file to prove that checking goes on after the first:
// wrong_types.json must give four issues from a single pass. A syntax error is different, as there
// is no document left to check, so the two texts of trailing_comma.json are the message and its
// position. In build.json an entry naming a file that exists but is of another kind is refused as
// firmly as one naming no file.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenFiles,
    ::testing::Values(
        BrokenFile{"levels/trailing_comma.json", {"trailing_comma.json: expected valid JSON;", "(line 4, column 1)"}},
        BrokenFile{"levels/wrong_types.json",
                   {"/route/base: expected a number", "/train/wagons/1/purchase/price: expected a non-negative integer",
                    "/train/wagons/1/length: expected a number >= 1", "/station/purchaseZones/0/position: expected an array of 3 numbers"}},
        BrokenFile{"config/rewards_from_level_2.json",
                   {"/levels: expected the first row to cover level 1", "/levels/1/money: expected a non-negative integer"}},
        BrokenFile{"config/unknown_weapon.json", {"/levels/0/weapon: expected a weapon name"}},
        // An empty soldier table would give the tracks a top level of -1.
        BrokenFile{"config/empty_soldier_table.json", {"/levels: expected at least one row"}},
        BrokenFile{"config/soldier_weapons_swapped.json",
                   {"/levels/0/rangedWeapon: expected a gun", "/levels/0/meleeWeapon: expected a melee weapon"}},
        BrokenFile{"build.json",
                   {"build.json: /scenes/1/level: expected an existing level file; there is no \"levels/level_99.json\"",
                    "build.json: /scenes/2/level: expected a level file; \"config/gatling.json\" is checked as config",
                    "build.json: /scenes/3/level: expected a level file; \"build.json\" is checked as build"}},
        BrokenFile{"physics.json", {"physics.json: /layers/Enemy: expected an integer in 0..31"}},
        // Kill rewards go to the temporary balance, whatever the file asks.
        BrokenFile{"prefabs/bad_enemy.json",
                   {"/enemy/kind: expected one of \"Zombie\", \"Tank\"", "/enemy/body: expected a body in content/animation/bodies",
                    "/enemy/health: expected a number >= 0.01", "/enemy/reward: expected a non-negative integer",
                    "/enemy/rewardMode: expected \"Temporary\"", "/enemy/groundSpeed: expected [from, to]",
                    "/enemy/runAnimations: expected at least one clip name"}},
        BrokenFile{"prefabs/bad_mesh.json",
                   {"/parts/0/mesh: expected one of \"Box\"", "/parts/0/color: expected a colour", "/parts/1/name: missing"}}));

// A file that is not there ends as an ordinary issue and an empty result, not as an exception.
TEST(ContentValidation, MissingFileIsNamed) {
    ContentIssues issues;
    EXPECT_FALSE(LevelParser::Load("levels/nope.json", issues));
    EXPECT_TRUE(issues.Contains("levels/nope.json: cannot be read (no such file)"));
}

// What sim and play check before a run: every file of the content folder passes check-content's
// checks; a broken one is named with its path and the run is refused.
TEST(ContentValidation, PreflightNamesEveryFileThatCannotBePlayed) {
    // Kept because the root is changed below and later tests resolve their files through it.
    const std::string shipped = ContentFiles::Root();
    TempDir root;
    // Works on a full copy, so the files overwritten below are never the shipped ones.
    std::filesystem::copy(shipped, root.path(), std::filesystem::copy_options::recursive);
    ContentFiles::SetRoot(root.str());
    // The untouched copy has to pass first; otherwise the issues found later could come from the
    // copying and not from the edits.
    ContentIssues clean;
    ContentCheck::Preflight(clean);
    EXPECT_TRUE(clean.Empty()) << Lines(clean);

    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before Preflight reads it. The count 5e7 is 50,000,000, far over the limit of 100,000.
    std::ofstream(root / "particles/explosion.json") << R"({"maxParticles": 400, "bursts": [{"time": 0, "count": 5e7}]})";
    // 1e400 is beyond the largest double, about 1.8e308, so the parser itself rejects the file;
    // that is why the issue expected for it has no JSON path.
    std::ofstream(root / "build.json") << R"({"scenes": [1e400]})";
    // Files whose numbers are all in range but that their own readers refuse, as check-content does.
    std::ofstream(root / "particles/hit_blood.json") << R"({"maxParticles": 40, "sparkle": true})";
    // The layer has the single state "Idle", so the transition to "Smash" leads nowhere.
    std::ofstream(root / "animation/tank.json") << R"({"layers": [{"states": [{"name": "Idle"}],
        "transitions": [{"from": "Idle", "to": "Smash", "hasExitTime": true}]}]})";
    ContentIssues issues;
    ContentCheck::Preflight(issues);
    // Put back as soon as the run is over, before any result is looked at.
    ContentFiles::SetRoot(shipped);
    // All four files must be named after one run: a build list that cannot even be parsed does not
    // keep the others from being checked.
    EXPECT_TRUE(issues.Contains("particles/explosion.json: /bursts/0/count: expected an integer in 0..100000")) << Lines(issues);
    EXPECT_TRUE(issues.Contains("build.json: expected valid JSON; number overflow parsing '1e400'")) << Lines(issues);
    EXPECT_TRUE(issues.Contains("particles/hit_blood.json: /sparkle: unknown key")) << Lines(issues);
    EXPECT_TRUE(issues.Contains("animation/tank.json: /layers/0/transitions/0/to: expected a state of the layer")) << Lines(issues);
}

// Every line of the range table is the one that decides for its own path: a line hidden behind an
// earlier, wider one would never check anything.
TEST(ContentValidation, NoRangeLineIsHiddenBehindAnEarlierOne) {
    // Taken by reference, because the check below compares the address of the table's own line.
    for (const ContentRange& r : ContentRanges::Table()) {
        // Looks up each line by its own path text and expects that very line back. Comparing
        // addresses catches a hidden line even when the earlier one has equal limits. A line of
        // kind "*" is looked up as "level", since the lookup needs some actual kind.
        EXPECT_EQ(ContentRanges::Find(r.kind == "*" ? "level" : r.kind, r.path), &r) << r.path << " is shadowed by an earlier line";
        // Strictly less, so swapped limits fail and so does a range with room for one value only.
        EXPECT_LT(r.min, r.max) << r.path;
    }
    // The loop uses the paths as the table writes them; these lookups use paths as they occur in
    // files, with real array indexes, and check the type or limit that comes back.
    EXPECT_EQ(ContentRanges::Find("particles", "/maxParticles")->type, ContentRange::Whole);
    EXPECT_EQ(ContentRanges::Find("prefab", "/parts/3/size")->max, 1000);
    EXPECT_EQ(ContentRanges::Find("level", "/train/wagons/2/platforms/0/purchase/price")->type, ContentRange::Whole);
    EXPECT_EQ(ContentRanges::Find("animator", "/layers/0/transitions/0/conditions/0/threshold"), nullptr);  // the default limit applies
}
