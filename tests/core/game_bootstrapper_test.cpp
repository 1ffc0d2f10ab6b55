// Level start-up: the bootstrap runs first, builds every singleton and registers the listed services.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CorePool.h"
#include "core/GameBootstrapper.h"
#include "core/GameStatesManager.h"
#include "core/ServiceLocator.h"
#include "core/Signal.h"
#include "core/signals/OnUpdateMoney.h"
#include "save/SaveManager.h"
#include "support/TestWorld.h"

namespace {
// Shared record of start-up steps: services write to it when they register and EarlyUser when it
// awakes, so one comparison shows who ran before whom. Each test lays out a scene, lists services
// on the bootstrapper and loads, then checks this record against what the singletons hold. It
// outlives a single test, so the fixture clears it.
std::vector<std::string> order;

class IShared {
public:
    virtual ~IShared() = default;
};
class IEnemyManager {
public:
    virtual ~IEnemyManager() = default;
};
class ISoldiersManager {
public:
    virtual ~ISoldiersManager() = default;
};

// Registers under its own interface and under IShared, so component order decides who owns IShared.
template <class I>
class Service : public Component, public IGameService, public I, public IShared {
public:
    explicit Service(std::string name) : name(std::move(name)) {}
    std::string name;
    // The step is recorded before the locator is asked, so a service shows up in the order even
    // when both its registrations are refused as duplicates.
    void Register() override {
        order.push_back("register " + name);
        ServiceLocator::Current()->Register<I>(this);
        ServiceLocator::Current()->Register<IShared>(this);
    }
};
using EnemyManager = Service<IEnemyManager>;
using SoldiersManager = Service<ISoldiersManager>;

// Checks at its creation that the level's singletons are already there, and hears money signals.
class EarlyUser : public Component, public SubSignal {
public:
    int heard = 0;
    bool sawServices = false, sawStates = false, sawPool = false;
    void DeclareSignals(SignalHandlers& h) override { h.On(this, &EarlyUser::Money); }
    void Money(const OnUpdateMoney&) { ++heard; }
    // The singletons are sampled here and not after loading, because by then they would exist
    // whichever component had run first.
    void Awake() override {
        order.push_back("awake user");
        sawServices = ServiceLocator::Current()->Contains("IEnemyManager");
        sawStates = GameStatesManager::Current() != nullptr;
        sawPool = CorePool::Current() != nullptr;
    }
};

class GameBootstrapperTest : public ::testing::Test {
protected:
    void SetUp() override { order.clear(); }
};
}  // namespace

TEST_F(GameBootstrapperTest, RunsBeforeEveryOtherComponentAndSeesTheWholeLevel) {
    TestWorld w;
    // The user is created first and the bootstrapper last, so plain creation order would put
    // "awake user" ahead of "register enemies".
    auto* user = w.scene().CreateObject("User")->AddComponent<EarlyUser>();
    GameObject* managers = w.scene().CreateObject("Managers");
    auto* enemies = managers->AddComponent<EnemyManager>("enemies");
    auto* boot = w.scene().CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();  // built last
    boot->_initServices = {enemies};
    w.Load();

    EXPECT_EQ(order, (std::vector<std::string>{"register enemies", "awake user"}));
    EXPECT_TRUE(user->sawServices);
    EXPECT_TRUE(user->sawStates);
    EXPECT_TRUE(user->sawPool);
    // One delivery shows that the user's handlers were connected to the bus that is current after
    // loading, not to an earlier one.
    Signal::Current()->Fire(OnUpdateMoney{});
    EXPECT_EQ(user->heard, 1);
}

TEST_F(GameBootstrapperTest, EveryServiceOnAListedObjectRegistersInComponentOrder) {
    TestWorld w;
    GameObject* managers = w.scene().CreateObject("Managers");
    auto* enemies = managers->AddComponent<EnemyManager>("enemies");
    auto* soldiers = managers->AddComponent<SoldiersManager>("soldiers");
    GameObject* hidden = w.scene().CreateObject("Hidden");
    auto* hiddenSoldiers = hidden->AddComponent<SoldiersManager>("hidden");
    hidden->SetActive(false);
    // Nothing in the list points to this object, so "unlisted" must be missing from the order
    // although its component is a service.
    w.scene().CreateObject("Unlisted")->AddComponent<EnemyManager>("unlisted");
    auto* boot = w.scene().CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
    // Listing soldiers also registers enemies, which sits earlier on the same object and therefore
    // goes first. An inactive object takes part like an active one.
    boot->_initServices = {soldiers, hiddenSoldiers};  // the second component stands for its whole object
    w.Load();

    auto& locator = *ServiceLocator::Current();
    EXPECT_EQ(order, (std::vector<std::string>{"register enemies", "register soldiers", "register hidden"}));
    EXPECT_EQ(locator.Get<IEnemyManager>(), enemies);
    EXPECT_EQ(locator.Get<ISoldiersManager>(), soldiers);  // the inactive one came later: a duplicate
    // All three services try to claim IShared. The enemies component registers first and keeps it.
    EXPECT_EQ(locator.Get<IShared>(), static_cast<IShared*>(enemies));
    // Enemies registers twice without error, soldiers fails on IShared, and hidden fails on both
    // ISoldiersManager and IShared: 0 + 1 + 2 = 3.
    EXPECT_EQ(w.log().Count(LogLevel::Error), 3);  // IShared twice, ISoldiersManager once
}

TEST_F(GameBootstrapperTest, FindAllServicesListsOneComponentPerObjectActiveOrNot) {
    TestWorld w;
    GameObject* managers = w.scene().CreateObject("Managers");
    // A plain component that is not a service, placed first to show that the search skips it
    // instead of taking the object's first component.
    managers->AddComponent<Component>();
    auto* enemies = managers->AddComponent<EnemyManager>("enemies");
    managers->AddComponent<SoldiersManager>("soldiers");
    GameObject* hidden = w.scene().CreateObject("Hidden");
    auto* hiddenSoldiers = hidden->AddComponent<SoldiersManager>("hidden");
    hidden->SetActive(false);
    auto* boot = w.scene().CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
    boot->FindAllServices();
    // The size is asserted, not merely expected, because the next lines index the list. Managers
    // has two services but adds one entry, its first.
    ASSERT_EQ(boot->_initServices.size(), 2u);
    EXPECT_EQ(boot->_initServices[0].Get(), enemies);
    EXPECT_EQ(boot->_initServices[1].Get(), hiddenSoldiers);
}

TEST_F(GameBootstrapperTest, EachLevelStartsWithFreshSingletons) {
    Engine engine;
    LogCapture log;
    // Both levels use the same builder, so any difference seen after the switch comes from the
    // start-up and not from the scene's content.
    auto level = [](Scene& s) {
        auto* enemies = s.CreateObject("Managers")->AddComponent<EnemyManager>("enemies");
        s.CreateObject("Bootstrap")->AddComponent<GameBootstrapper>()->_initServices = {enemies};
    };
    engine.SetBuildList({{"Level1", level}, {"Level2", level}});
    ASSERT_TRUE(engine.LoadSceneNow(0));
    // IEnemyManager is unrelated to Component, so a dynamic_cast crosses over to the object's
    // other base. The serial is compared because a new object may be given the address of a
    // destroyed one.
    const uint64_t first = dynamic_cast<Component*>(ServiceLocator::Current()->Get<IEnemyManager>())->CreationSerial();
    Signal* firstBus = Signal::Current();
    // State and a temporary save value are set on purpose, so that the checks after the switch
    // have something to find if it leaks into the next level.
    GameStatesManager::Current()->StartState(GameProgressionState::Upgrade);
    SaveManager::Current().SetValue("Wagon_1_Bought", 1, SaveMode::Temporary);  // bought, level not won

    SceneManager::LoadScene(1);
    // The new level is in place after this tick, so the checks have to follow it.
    engine.Tick(1 / 60.f);
    EXPECT_NE(dynamic_cast<Component*>(ServiceLocator::Current()->Get<IEnemyManager>())->CreationSerial(), first);
    EXPECT_NE(Signal::Current(), firstBus);
    EXPECT_EQ(GameStatesManager::Current()->CurrentProgressionState(), GameProgressionState::Default);
    EXPECT_EQ(SaveManager::Current().GetValue("Wagon_1_Bought", SaveMode::Temporary), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}
