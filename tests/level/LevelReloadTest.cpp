/*
 * Follows a level across scene loads, from the upgrade phase through a loss or a win to the scene
 * loaded next. Game sets up a build list with an empty first scene and two identical levels, then
 * starts at index 1. EndScreen keeps the action handed to the end screens; a test calls it as the
 * button would and runs a frame for the load to happen. What survives the load is then read from
 * the store and from SaveManager.
 */
#include <gtest/gtest.h>

#include "characters/mechanics/MechanicsManager.h"
#include "characters/soldiers/SoldierPlacesManager.h"
#include "characters/soldiers/SoldiersManager.h"
#include "core/GameBootstrapper.h"
#include "core/GameStatesManager.h"
#include "core/Signal.h"
#include "core/signals/FailGUIData.h"
#include "core/signals/WonGUIData.h"
#include "level/GameManager.h"
#include "platform/KeyValueStore.h"
#include "save/PlayerMoney.h"
#include "save/SaveManager.h"
#include "scenes/FrameworkSystemBuilder.h"
#include "support/TestWorld.h"
#include "train/BasePoint.h"
#include "train/FinishPoint.h"
#include "train/TrainController.h"

namespace {
// Keeps the end screens' button action, as the win and fail screens do.
struct EndScreen : Component, SubSignal {
    // Static, so the action can be reached without looking up the component, which is destroyed
    // with its scene when the action loads another.
    static inline std::function<void()> next;
    void DeclareSignals(SignalHandlers& h) override {
        h.On(this, &EndScreen::Won);
        h.On(this, &EndScreen::Failed);
    }
    void Won(const WonGUIData& d) { next = d.OnClickNext; }
    void Failed(const FailGUIData& d) { next = d.OnClickNext; }
};

// Used for both levels in the build list. The train starts 1 unit before the base and the finish
// is at 30, which keeps the drive short. Services are collected last, once the managers exist.
void BuildLevel(Scene& s) {
    auto* boot = s.CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
    FrameworkSystemBuilder::Build(s)->AddComponent<GameManager>();
    auto* crew = s.CreateObject("Crew");
    crew->AddComponent<SoldierPlacesManager>();
    crew->AddComponent<SoldiersManager>();
    crew->AddComponent<MechanicsManager>();
    auto* train = s.CreateObject("Train");
    train->transform().SetPosition({0, 0, -1});
    train->AddComponent<TrainController>()->_maxSpeed = 20;
    s.CreateObject("Base")->AddComponent<BasePoint>();
    auto* finish = s.CreateObject("Finish");
    finish->transform().SetPosition({0, 0, 30});
    finish->AddComponent<FinishPoint>();
    s.CreateObject("Hud")->AddComponent<EndScreen>();
    boot->FindAllServices();
}

struct Game {
    TestWorld w;
    Game() {
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        PlayerPrefs::SetInt("PlayerMoney", 100);
        // Index 0 builds nothing, since these tests load index 1 directly and do not need the
        // first scene's choice of level. The balance of 100 is stored before that load.
        w.engine().SetBuildList({{"First", [](Scene&) {}}, {"Level_1", BuildLevel}, {"Level_2", BuildLevel}});
        w.engine().LoadSceneNow(1);
    }
    // Looked up on each call because a scene load replaces the GameManager; a pointer kept from
    // before the load would dangle.
    GameManager* Level() { return w.engine().scene()->FindFirst<GameManager>(); }
    GameProgressionState Phase() const { return GameStatesManager::Current()->CurrentProgressionState(); }
    void RunUntil(GameProgressionState phase) {
        for (int i = 0; i < 3000 && Phase() != phase; ++i) w.Frame();
    }
};
}  // namespace

TEST(LevelFlow, LosingReloadsTheLevelWithoutItsUpgradePurchases) {
    Game g;
    g.RunUntil(GameProgressionState::Upgrade);
    SaveManager::Current().SetValue("Wagon_Bought_Wagon_2", 1, SaveMode::Temporary);
    // Each PlayerMoney here is a temporary object, so the balance has to live outside it for the
    // later calls to add up.
    PlayerMoney().DecrementMoney(60);
    g.Level()->StartTrain();
    g.RunUntil(GameProgressionState::Defence);
    PlayerMoney().AddMoney(35);
    g.Level()->OnLose();
    g.RunUntil(GameProgressionState::Lose);
    // Calling an empty std::function would throw, so the test stops here if the fail screen never
    // came.
    ASSERT_TRUE(EndScreen::next);
    // A handle turns false when its object is destroyed, which a raw pointer could not tell. This
    // distinguishes a real reload from the same scene still running, as the build index is 1
    // either way.
    const Handle<GameManager> lost = g.Level();
    EndScreen::next();
    g.w.Frame();
    EXPECT_FALSE(lost);  // the scene was replaced
    EXPECT_EQ(g.w.engine().scene()->buildIndex(), 1);
    // 100 - 60 + 35 = 75, plus the 60 spent on upgrades that the loss returns.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney"), 135);
    EXPECT_EQ(SaveManager::Current().GetValue("Wagon_Bought_Wagon_2", SaveMode::Temporary), 0);
    // The default of 1 also stands for a key that was never written, so this holds as long as the
    // loss did not raise the number.
    EXPECT_EQ(PlayerPrefs::GetInt("TotalFinishedScenes", 1), 1);
}

TEST(LevelFlow, WinningKeepsThePurchasesAndLoadsTheNextLevel) {
    Game g;
    g.RunUntil(GameProgressionState::Upgrade);
    SaveManager::Current().SetValue("Wagon_Bought_Wagon_2", 1, SaveMode::Temporary);
    g.Level()->StartTrain();
    g.RunUntil(GameProgressionState::Win);
    ASSERT_TRUE(EndScreen::next);
    EXPECT_EQ(PlayerPrefs::GetInt("Wagon_Bought_Wagon_2"), 1);  // committed before the screen shows
    EndScreen::next();
    g.w.Frame();
    EXPECT_EQ(g.w.engine().scene()->buildIndex(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalFinishedScenes"), 2);
    // Asked for as temporary, the value still comes back as 1 in the new level, because the win
    // had committed it.
    EXPECT_EQ(SaveManager::Current().GetValue("Wagon_Bought_Wagon_2", SaveMode::Temporary), 1);
}
