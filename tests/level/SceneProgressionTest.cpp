// Level sequencing over the build list, played through scene loads with the progress kept in the
// SQLite key-value store (read back through a second connection to the same file).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "level/SceneProgression.h"
#include "platform/KeyValueStore.h"
#include "platform/SqliteKeyValueStore.h"
#include "scenes/BuildList.h"
#include "support/PlaceholderLevelBuilder.h"
#include "support/TestWorld.h"
#include "analytics/AnalyticsHandler.h"

namespace {
// Kept outside the scenes: every level built gets a new Recorder, and the events of a whole run
// must end up in one list.
std::vector<std::string> g_analytics;

// Turns level events into short texts that hold the event and its first number. The second
// argument is dropped, and custom events are ignored so that they cannot upset the exact lists
// compared below.
class Recorder : public IAnalytics {
public:
    void CustomEvent(const std::string&) override {}
    void LevelStart(int i) override { g_analytics.push_back("start " + std::to_string(i)); }
    void LevelFinish(int i, int) override { g_analytics.push_back("finish " + std::to_string(i)); }
    void FailLevel(int i, int) override { g_analytics.push_back("fail " + std::to_string(i)); }
    void Restart(int i, int) override { g_analytics.push_back("restart " + std::to_string(i)); }
};

// Runs after the AnalyticsHandler's own OnInit and adds the recorder to its providers.
class RecordAnalytics : public Component, public IInitSystem {
public:
    void OnInit() override { GetComponent<AnalyticsHandler>()->AddProvider(std::make_unique<Recorder>()); }
};

// Gives one test its own engine and save directory. StartGame, Win and Lose each end in Run and
// return the build index of the scene that was loaded.
class Progression {
public:
    explicit Progression(int sceneCount, uint64_t seed = 1) {
        g_analytics.clear();
        Random::InitState(seed);
        // The process id and the serial keep the directories apart, both between test processes
        // and between the 30 objects made by the seed loop below.
        _dir = std::filesystem::temp_directory_path() /
               ("ih_progression_" + std::to_string(::getpid()) + "_" + std::to_string(++_serial));
        std::filesystem::remove_all(_dir);
        _engine.sceneLoaded.Add([this](Scene&) { ++_loads; });
        _previous = PlayerPrefs::Install(SqliteKeyValueStore::Open(_dir.string()));
        // Index 0 is FirstScene, which has no level file, and the levels follow from index 1. A
        // sceneCount of 6 gives Level_1 to Level_5, so 5 is the last valid index.
        std::string json = R"({"scenes":[{"name":"FirstScene"})";
        for (int i = 1; i < sceneCount; ++i)
            json += R"(,{"name":"Level_)" + std::to_string(i) + R"(","level":"levels/level_)" + std::to_string(i) + R"(.json"})";
        json += "]}";
        _engine.SetBuildList(BuildList::Parse(json, "test build list", [](Scene& s, const std::string& file) {
            PlaceholderLevelBuilder::Build(s, file);
            s.Find("System")->AddComponent<RecordAnalytics>();
        }));
    }
    ~Progression() {
        // The level goes before the store it writes to (an empty scene takes its place).
        _engine.SetScene(std::make_unique<Scene>("Empty", -1));
        // Install hands back the SQLite store as a temporary that dies at once, so the database is
        // closed before its directory is deleted.
        PlayerPrefs::Install(std::move(_previous));
        std::filesystem::remove_all(_dir);
    }

    void Store(const char* key, int value) { PlayerPrefs::SetInt(key, value); }
    // The value on disk, read through a fresh connection.
    int Stored(const char* key, int missing = -999) const {
        // The default of -999 marks a key that was never written; no test stores that value.
        return SqliteKeyValueStore::Open(_dir.string())->GetInt(key, missing);
    }

    // Starts the game at the first scene and runs until it has loaded a level.
    int StartGame() {
        _engine.LoadSceneNow(0);
        return Run();
    }
    // Runs frames until the next scene load has happened (at most a second).
    int Run() {
        // The loop stops after the tick in which _loads changes. No load within 60 ticks, or two
        // in the same tick, fails the check.
        const int before = _loads;
        for (int i = 0; i < 60 && _loads == before; ++i) _engine.Tick(1.f / 60.f);
        EXPECT_EQ(_loads, before + 1) << "one scene load";
        return Loaded();
    }
    int Loaded() const { return _engine.scene()->buildIndex(); }
    SceneProgression& progression() const { return *_engine.scene()->FindFirst<SceneProgression>(); }
    int Win(bool isFinalRandom) {
        progression().LoadNextScene(isFinalRandom);
        return Run();
    }
    int Lose() {
        progression().ReloadScene();
        return Run();
    }

private:
    static inline int _serial = 0;
    LogCapture _log;
    std::filesystem::path _dir;
    std::unique_ptr<IKeyValueStore> _previous;
    Engine _engine;
    int _loads = 0;
};
}  // namespace

TEST(SceneProgression, AFreshInstallStartsAtLevelOneAndAWinMovesToTheNext) {
    Progression p(6);
    EXPECT_EQ(p.StartGame(), 1);
    EXPECT_EQ(p.progression().TotalFinishedScenes(), 1);
    EXPECT_EQ(p.Win(false), 2);
    EXPECT_EQ(p.Stored("CurrentScene"), 2);
    EXPECT_EQ(p.Stored("TotalFinishedScenes"), 2);
    EXPECT_EQ(p.Stored("LastLoadedRandom"), -999) << "only the random mode writes it";
    // A win reports the finished level under its old number before the next one starts.
    EXPECT_EQ(g_analytics, (std::vector<std::string>{"start 1", "finish 1", "start 2"}));
}

TEST(SceneProgression, WinningTheLastLevelPlaysItAgainAndTheLevelNumberKeepsRising) {
    Progression p(6);
    p.Store("CurrentScene", 5);
    p.Store("TotalFinishedScenes", 5);
    EXPECT_EQ(p.StartGame(), 5);
    EXPECT_EQ(p.Win(false), 5);
    // The stored index goes to 5 + 1 = 6, one past the list, although index 5 is what loads. The
    // reload after the loss writes 5 back.
    EXPECT_EQ(p.Stored("CurrentScene"), 6);
    EXPECT_EQ(p.Stored("TotalFinishedScenes"), 6);
    EXPECT_EQ(p.Lose(), 5);
    EXPECT_EQ(p.Stored("CurrentScene"), 5) << "past the list with no random level: the last level";
    EXPECT_EQ(p.Stored("TotalFinishedScenes"), 6) << "a loss does not change the level number";
    EXPECT_EQ(p.Win(false), 5);
    EXPECT_EQ(p.Stored("TotalFinishedScenes"), 7);
    // The numbers follow TotalFinishedScenes and not the build index: index 5 is played throughout
    // while the count runs 5, 6, 7.
    EXPECT_EQ(g_analytics, (std::vector<std::string>{"start 5", "finish 5", "start 6", "restart 6", "start 6",
                                                     "finish 6", "start 7"}));
}

TEST(SceneProgression, TheRandomModePicksALevelFromIndexTwoAndALossReplaysIt) {
    std::set<int> picked;
    // Each seed yields one pick out of four levels. The seeds are fixed, so the run is repeatable,
    // and the set at the end shows that no level is left out.
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Progression p(6, seed);
        p.Store("CurrentScene", 5);
        ASSERT_EQ(p.StartGame(), 5);
        const int r = p.Win(true);
        ASSERT_GE(r, 2);
        ASSERT_LE(r, 5);
        picked.insert(r);
        EXPECT_EQ(p.Stored("LastLoadedRandom"), r);
        // The win stores 5 + 1 = 6 here and keeps the pick apart in LastLoadedRandom; the reload
        // after the loss then puts r into CurrentScene.
        EXPECT_EQ(p.Stored("CurrentScene"), 6);
        EXPECT_EQ(p.Lose(), r);
        EXPECT_EQ(p.Stored("CurrentScene"), r);
        // With r = 3 this loads 4. With r = 5 the next index is 6, past the list, and since the
        // random mode is off the last level plays again.
        const int next = p.Win(false);
        EXPECT_EQ(next, r + 1 < 6 ? r + 1 : 5) << "after the replay the list goes on in order from r + 1";
    }
    EXPECT_EQ(picked, (std::set<int>{2, 3, 4, 5})) << "every level from index 2 is possible";
}

TEST(SceneProgression, ABuildListOfTwoReplaysTheOnlyLevel) {
    Progression p(2);
    EXPECT_EQ(p.StartGame(), 1);
    // Random picks start at index 2, which a list of two does not have, so level 1 is replayed and
    // no pick is stored.
    EXPECT_EQ(p.Win(true), 1);
    EXPECT_EQ(p.Stored("CurrentScene"), 2);
    EXPECT_EQ(p.Stored("LastLoadedRandom"), -999);
    EXPECT_EQ(p.Lose(), 1);
    EXPECT_EQ(p.Win(false), 1);
    // The count starts at 1 and rises with the two wins; the loss between them adds nothing.
    EXPECT_EQ(p.Stored("TotalFinishedScenes"), 3);
}

TEST(SceneProgression, TheFirstSceneCorrectsAStoredIndexBelowOne) {
    Progression p(4);
    p.Store("CurrentScene", 0);
    EXPECT_EQ(p.StartGame(), 1);
    EXPECT_EQ(p.Stored("CurrentScene"), 1);
}

TEST(SceneProgression, AReloadDoesNotValidateAStoredZero) {
    Progression p(4);
    EXPECT_EQ(p.StartGame(), 1);
    p.Store("CurrentScene", 0);
    EXPECT_EQ(p.Lose(), 0) << "a reload loads what is stored; only the first scene corrects it";
    // Index 0 is FirstScene itself, so a second load has to follow before a level is running.
    EXPECT_EQ(p.Run(), 1);
    p.Store("CurrentScene", -7);
    EXPECT_EQ(p.Lose(), 0) << "a damaged negative index reloads through the first scene";
    EXPECT_EQ(p.Run(), 1);
    EXPECT_EQ(p.Stored("CurrentScene"), 1);
}

TEST(SceneProgression, ASavedRandomLevelIsWhereTheFirstSceneGoesPastTheList) {
    Progression p(6);
    // 9 lies past the last index, 5, so the saved pick decides, and it is written back as
    // CurrentScene.
    p.Store("CurrentScene", 9);
    p.Store("LastLoadedRandom", 3);
    EXPECT_EQ(p.StartGame(), 3);
    EXPECT_EQ(p.Stored("CurrentScene"), 3);
    // The level at index 3 is reported as 1 because no TotalFinishedScenes was stored.
    EXPECT_TRUE(g_analytics == std::vector<std::string>{"start 1"}) << "the first scene reports nothing";
}
