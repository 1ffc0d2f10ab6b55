/*
 * Drives a minimal level through its phases frame by frame and checks what GameManager announces,
 * stores and pays along the way. Most tests build a Level, run it to a phase, call StartTrain or
 * OnLose as the game would, then compare the probe's log, the train's motion and the saved values.
 * The saved values live in an in-memory store that each Level replaces, so tests must set their
 * preferences after constructing it. Two tests assemble their own smaller world to check start-up
 * order and a missing service.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "characters/mechanics/MechanicsManager.h"
#include "characters/soldiers/SoldierPlacesManager.h"
#include "characters/soldiers/SoldiersManager.h"
#include "core/GameBootstrapper.h"
#include "core/GameStatesManager.h"
#include "core/Signal.h"
#include "core/Updater.h"
#include "core/signals/FailGUIData.h"
#include "core/signals/WonGUIData.h"
#include "framework/MonoDI.h"
#include "level/GameManager.h"
#include "level/LevelMoneyReward.h"
#include "level/SceneProgression.h"
#include "platform/EventStream.h"
#include "platform/KeyValueStore.h"
#include "platform/input/InputDevices.h"
#include "save/PlayerMoney.h"
#include "save/SaveManager.h"
#include "support/TestWorld.h"
#include "train/BasePoint.h"
#include "train/FinishPoint.h"
#include "train/TrainController.h"
#include "util/AnalyticsHandler.h"

namespace {
// Records the phases it is told of and the end screens' payloads.
struct PhaseProbe : Component, IGameState, SubSignal {
    // Phases and end screens share one log, so a test can check that a screen comes after the
    // phase it belongs to.
    std::vector<std::string> log;
    // The button action carried by the end screen's signal. It is empty until a screen has been
    // announced, so check it before calling.
    std::function<void()> next;
    void Start() override { GameStatesManager::Current()->Sub(this); }
    void OnStartState(GameProgressionState s) override { log.push_back(std::string("start ") + GameProgressionStateName(s)); }
    void OnStopState(GameProgressionState s) override { log.push_back(std::string("stop ") + GameProgressionStateName(s)); }
    void DeclareSignals(SignalHandlers& h) override {
        h.On(this, &PhaseProbe::Won);
        h.On(this, &PhaseProbe::Failed);
    }
    void Won(const WonGUIData& d) {
        log.push_back("won screen");
        next = d.OnClickNext;
    }
    void Failed(const FailGUIData& d) {
        log.push_back("fail screen");
        next = d.OnClickNext;
    }
};

// A level of the smallest shape: bootstrap, managers, a train 4 units before the base, a finish.
struct Level {
    TestWorld w;
    GameManager* game;
    TrainController* train;
    PhaseProbe* probe;
    bool withFinish;

    explicit Level(float finishZ = 12.f, bool finish = true) : withFinish(finish) {
        // A fresh store goes in before any component is created, so no saved value from an earlier
        // test or from the machine can affect the level.
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        Scene& s = w.scene();
        auto* boot = s.CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
        auto* system = s.CreateObject("System");
        system->AddComponent<MonoDI>();
        system->AddComponent<AnalyticsHandler>();
        game = system->AddComponent<GameManager>();
        system->AddComponent<SceneProgression>();
        auto* crew = s.CreateObject("Crew");
        crew->AddComponent<SoldierPlacesManager>();
        crew->AddComponent<SoldiersManager>();
        crew->AddComponent<MechanicsManager>();
        auto* trainGo = s.CreateObject("Train");
        // The base stays at the origin, so the intro drive covers 4 units. The default finish at z
        // 12 leaves a short defence drive after it.
        trainGo->transform().SetPosition({0, 0, -4});
        train = trainGo->AddComponent<TrainController>();
        train->_maxSpeed = 6;
        s.CreateObject("Base")->AddComponent<BasePoint>();
        if (finish) {
            auto* f = s.CreateObject("Finish");
            f->transform().SetPosition({0, 0, finishZ});
            f->AddComponent<FinishPoint>();
        }
        probe = s.CreateObject("Probe")->AddComponent<PhaseProbe>();
        // Runs when all objects exist and before Load starts them, because the level routine stops
        // if a manager it needs is not registered.
        boot->FindAllServices();
        w.Load();
    }
    GameProgressionState Phase() const { return GameStatesManager::Current()->CurrentProgressionState(); }
    // Gives up silently after maxFrames. Callers have to check the phase, or something that
    // depends on it, afterwards.
    void RunUntil(GameProgressionState phase, int maxFrames = 5000) {
        for (int i = 0; i < maxFrames && Phase() != phase; ++i) w.Frame();
    }
};
}  // namespace

TEST(GameManager, RunsIntroUpgradeDefenceWinInOrder) {
    Level l;
    l.RunUntil(GameProgressionState::Upgrade);
    EXPECT_GE(l.train->ZPosition(), 0.f);
    EXPECT_FLOAT_EQ(l.train->Speed(), 0.f);
    // The upgrade phase has no time limit here: it must still hold after 30 more frames and end
    // only when StartTrain is called.
    l.w.Frames(30);
    EXPECT_EQ(l.Phase(), GameProgressionState::Upgrade);
    l.game->StartTrain();
    l.RunUntil(GameProgressionState::Win);
    const std::vector<std::string> expected = {"start Intro", "stop Intro", "start Upgrade", "stop Upgrade",
                                               "start Defence", "stop Defence", "start Win", "won screen"};
    EXPECT_EQ(l.probe->log, expected);
    EXPECT_EQ(l.game->CurrentGameState(), GameState::Win);
    // Winning does not halt the train at once. It is still rolling when the phase changes and has
    // stopped 10.5 seconds later.
    EXPECT_TRUE(l.train->IsMove());
    l.w.Seconds(10.5f);
    EXPECT_FALSE(l.train->IsMove());
}

// The barrel is created first and adds itself to the updater from OnEnable. If GameManager cleared
// the updater after that, the barrel would be lost and count would stay 0; three frames must give
// exactly 3.
TEST(GameManager, ClearsTheUpdaterBeforeComponentsBuiltAheadOfItAddThemselves) {
    struct Ticks : Component, IUpdater {
        int count = 0;
        void OnEnable() override { Updater::Add(this); }
        void GlobalUpdate(float) override { ++count; }
    };
    TestWorld w;
    auto* early = w.scene().CreateObject("Barrel")->AddComponent<Ticks>();
    w.scene().CreateObject("System")->AddComponent<GameManager>();
    w.Frames(3);
    EXPECT_EQ(early->count, 3);
    // The updater is global and still refers to the component, which goes away with this world.
    Updater::Clear();
}

TEST(GameManager, AnnouncesPhasesAndTheOutcomeOnTheEventStream) {
    const std::string path = testing::TempDir() + "gameplay_events.jsonl";
    ASSERT_TRUE(EventStream::Open(path));
    {
        // The inner scope ends the level before the stream is closed, and the stream is closed
        // before the file is read back.
        Level l;
        l.game->StartTrain();
        l.RunUntil(GameProgressionState::Win);
    }
    EventStream::Close();
    std::ifstream in(path);
    std::vector<std::string> seen;
    for (std::string line; std::getline(in, line);) {
        const auto e = nlohmann::json::parse(line);
        const std::string type = e["type"];
        // Other event types may appear in the file and are skipped. Only the order of the phase
        // and outcome events is compared.
        if (type == "phase_start" || type == "phase_stop") seen.push_back(type + " " + e["phase"].get<std::string>());
        if (type == "level_end") seen.push_back("level_end " + e["result"].get<std::string>());
    }
    std::remove(path.c_str());
    EXPECT_EQ(seen, (std::vector<std::string>{"phase_start Intro", "phase_stop Intro", "phase_start Upgrade",
                                              "phase_stop Upgrade", "phase_start Defence", "phase_stop Defence",
                                              "phase_start Win", "level_end win"}));
}

TEST(GameManager, WinCommitsTemporaryValuesBeforeTheScreenShows) {
    Level l;
    l.RunUntil(GameProgressionState::Upgrade);
    SaveManager::Current().SetValue("Wagon_Bought_Wagon_2", 1, SaveMode::Temporary);
    l.game->StartTrain();
    l.RunUntil(GameProgressionState::Win);
    // Read straight from the preferences, not through SaveManager, so a value that was still only
    // temporary would not be found.
    EXPECT_EQ(PlayerPrefs::GetInt("Wagon_Bought_Wagon_2"), 1);
}

TEST(GameManager, LeavingAWonLevelPaysItsRewardOnceAndCommitsItWithTheNextPlace) {
    Level l;
    auto rewards = std::make_shared<LevelMoneyReward>();
    rewards->Levels = {{1, 100}, {2, 150}};
    l.game->_rewardsConfigs = rewards;
    const auto empty = [](Scene&) {};
    // The scenes have empty builders: leaving the level has somewhere to go without building any
    // content.
    l.w.engine().SetBuildList({{"First", empty}, {"L1", empty}, {"L2", empty}, {"L3", empty}});
    PlayerPrefs::SetInt("TotalFinishedScenes", 2);
    PlayerPrefs::SetInt("CurrentScene", 1);
    l.RunUntil(GameProgressionState::Upgrade);
    PlayerMoney().SaveValue(40);
    l.game->StartTrain();
    l.RunUntil(GameProgressionState::Win);
    ASSERT_TRUE(l.probe->next);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney"), 40) << "the win commits the level's money, the reward comes with leaving";
    const auto next = l.probe->next;
    // Level 2 pays 150 on top of the 40 committed by the win, giving 190; the row for level 1
    // would have given 140.
    next();
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney"), 190) << "level 2 pays 150";
    EXPECT_EQ(PlayerPrefs::GetInt("TotalFinishedScenes"), 3);
    next();  // a second press in the same frame pays nothing more
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney"), 190);
}

TEST(GameManager, SpaceAloneDoesNotEndTheUpgradePhase) {
    // The shortcut belongs to the start button (StartTrainGUI): without it offered, the train stays.
    Level l;
    l.RunUntil(GameProgressionState::Upgrade);
    auto& keyboard = InputDevices::Current().keyboard;
    // The key is held for one frame and then released, and two more frames pass, so a reaction to
    // either the press or the release would show.
    keyboard.SetKey(Key::Space, true);
    l.w.Frame();
    keyboard.SetKey(Key::Space, false);
    l.w.Frames(2);
    EXPECT_EQ(l.Phase(), GameProgressionState::Upgrade);
    EXPECT_FALSE(l.train->IsMove());
}

// The request comes before the phase it applies to and must be remembered until then, not dropped.
TEST(GameManager, StartTrainBeforeTheUpgradePhaseEndsItAtTheFirstPoll) {
    Level l;
    l.game->StartTrain();
    l.RunUntil(GameProgressionState::Defence);
    EXPECT_EQ(l.Phase(), GameProgressionState::Defence);
}

TEST(GameManager, DeathDuringTheDriveLosesOnceAndKeepsOnlyTheDriveMoney) {
    // The finish is placed far away so that the drive cannot be won before the loss.
    Level l(1000.f);
    PlayerPrefs::SetInt("PlayerMoney", 100);
    l.RunUntil(GameProgressionState::Upgrade);
    PlayerMoney money;
    money.DecrementMoney(60);  // spent on upgrades: 40 left at the start of the drive
    l.game->StartTrain();
    l.RunUntil(GameProgressionState::Defence);
    money.AddMoney(35);  // earned in the drive
    // The balance is 75 here: 40 left after upgrades plus 35 earned. The loss stores 100 + 35 =
    // 135, so the 60 spent on upgrades comes back while the drive's earnings are kept.
    l.game->OnLose();
    l.w.Frames(2);
    EXPECT_EQ(l.Phase(), GameProgressionState::Lose);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney"), 135);
    EXPECT_EQ(money.GetValue(), 135) << "the balance shown after the loss is the one stored";
    // A kill paid after the commit (a shot still in flight) is stored with it, not dropped on the reload.
    money.AddMoney(2);
    EXPECT_EQ(money.GetValue(), 137);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney"), 137);
    EXPECT_FALSE(l.train->IsMove());
    // Takes the last four entries only. The fail screen must come right after the start of Lose,
    // with nothing following it.
    const std::vector<std::string> tail(l.probe->log.end() - 4, l.probe->log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"start Defence", "stop Defence", "start Lose", "fail screen"}));
}

TEST(GameManager, DeathAfterTheFinishChangesNothing) {
    Level l;
    l.game->StartTrain();
    l.RunUntil(GameProgressionState::Win);
    l.game->OnLose();
    l.w.Seconds(1.f);
    EXPECT_EQ(l.Phase(), GameProgressionState::Win);
    EXPECT_EQ(std::count(l.probe->log.begin(), l.probe->log.end(), "fail screen"), 0);
}

TEST(GameManager, MissingFinishEndsTheLevelRoutineAtTheDefenceStep) {
    // With finish set to false the position is not used. The level still reaches the step that
    // needs a FinishPoint, logs its absence and goes no further: the state remains Play and the
    // train stands.
    Level l(0.f, false);
    l.game->StartTrain();
    l.w.Seconds(5.f);
    EXPECT_TRUE(l.w.log().Contains(LogLevel::Error, "FinishPoint"));
    EXPECT_EQ(l.game->CurrentGameState(), GameState::Play);
    EXPECT_FALSE(l.train->IsMove());
}

TEST(GameManager, UnregisteredManagerStopsTheLevelBeforeTheIntro) {
    TestWorld w;
    auto* boot = w.scene().CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
    // No crew managers are created, so the first required service is missing. The probe's empty
    // log shows that not even the start of Intro was announced.
    w.scene().CreateObject("System")->AddComponent<GameManager>();
    auto* probe = w.scene().CreateObject("Probe")->AddComponent<PhaseProbe>();
    boot->FindAllServices();
    w.Frames(10);
    EXPECT_TRUE(w.log().Contains(LogLevel::Error, "ISoldierPlacesManager not registered with ServiceLocator"));
    EXPECT_TRUE(probe->log.empty());
}
