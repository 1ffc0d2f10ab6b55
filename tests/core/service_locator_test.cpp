// Service registry: keys are interface short names; missing services log and throw.
#include <gtest/gtest.h>

#include "core/IGameService.h"
#include "core/ServiceLocator.h"
#include "platform/Routine.h"
#include "support/TestWorld.h"

namespace {
// Checks a registry that finds services by the short name of the interface they were registered
// under. Small components play the services, Train under one interface and Weapons under two, and
// the fixture gives each test an empty registry and a world whose log counts errors. The tests
// cover registering, lookup, replacing the registry, unregistering and destruction. A failed Get
// throws, while TryGet returns null without logging.
class ITrainController {
public:
    virtual ~ITrainController() = default;
    virtual int Speed() const = 0;
};
class IWeapons {
public:
    virtual ~IWeapons() = default;
};
class IWeaponsUpgrade {
public:
    virtual ~IWeaponsUpgrade() = default;
};

class Train : public Component, public IGameService, public ITrainController {
public:
    // The speed tells two trains apart when both try to register under the same interface.
    explicit Train(int speed = 6) : speed(speed) {}
    int speed;
    int Speed() const override { return speed; }
    // The explicit template argument makes the interface the key, so Train itself does not become
    // one.
    void Register() override { ServiceLocator::Current()->Register<ITrainController>(this); }
};

// Provides two interfaces and registers under both.
class Weapons : public Component, public IGameService, public IWeapons, public IWeaponsUpgrade {
public:
    void Register() override {
        ServiceLocator::Current()->Register<IWeapons>(this);
        ServiceLocator::Current()->Register<IWeaponsUpgrade>(this);
    }
};

class ServiceLocatorTest : public ::testing::Test {
protected:
    // The registry is reached through a static, so it outlives a single test. Starting anew keeps
    // out entries that belong to an earlier test's world.
    void SetUp() override { ServiceLocator::Initialize(); }
    // Asks for the current registry on each call instead of keeping a reference, so it stays right
    // after a test calls Initialize again.
    ServiceLocator& Locator() { return *ServiceLocator::Current(); }
    TestWorld world;
};
}  // namespace

TEST_F(ServiceLocatorTest, FoundOnlyUnderTheInterfacesItRegistered) {
    auto* weapons = world.scene().CreateObject("Weapons")->AddComponent<Weapons>();
    auto* train = world.scene().CreateObject("Train")->AddComponent<Train>();
    weapons->Register();
    train->Register();

    EXPECT_EQ(Locator().Get<ITrainController>(), train);
    EXPECT_EQ(Locator().Get<IWeapons>(), weapons);
    EXPECT_EQ(Locator().Get<IWeaponsUpgrade>(), weapons);
    EXPECT_TRUE(Locator().Contains("ITrainController"));
    // Neither the class name nor an interface it did not register under is a key.
    EXPECT_FALSE(Locator().Contains("Train"));
    // Both components derive from IGameService, yet nobody registered under it, so being a base
    // class is not enough to be found.
    EXPECT_THROW(Locator().Get<IGameService>(), InvalidOperationException);
    EXPECT_THROW(Locator().Get<Train>(), InvalidOperationException);
    // One entry for the train and two for the weapons; the failed lookups above added none.
    EXPECT_EQ(Locator().Count(), 3u);
}

TEST_F(ServiceLocatorTest, SecondRegistrationUnderOneInterfaceIsLoggedAndIgnored) {
    auto* first = world.scene().CreateObject("A")->AddComponent<Train>(1);
    auto* second = world.scene().CreateObject("B")->AddComponent<Train>(2);
    first->Register();
    second->Register();

    // Speed 1 belongs to the first train, so the second registration did not replace it.
    EXPECT_EQ(Locator().Get<ITrainController>()->Speed(), 1);
    ASSERT_EQ(world.log().Count(LogLevel::Error), 1);
    EXPECT_EQ(world.log().Entries().back().message,
              "Attempted to register service of type ITrainController which is already registered with the "
              "ServiceLocator.");
}

TEST_F(ServiceLocatorTest, MissingServiceLogsItsNameThrowsAndAddsNothing) {
    EXPECT_THROW(Locator().Get<ITrainController>(), InvalidOperationException);
    ASSERT_EQ(world.log().Count(LogLevel::Error), 1);
    EXPECT_EQ(world.log().Entries().back().message, "ITrainController not registered with ServiceLocator");
    EXPECT_EQ(Locator().Count(), 0u);
}

TEST_F(ServiceLocatorTest, InitializeDropsEverythingRegisteredBefore) {
    world.scene().CreateObject("Train")->AddComponent<Train>()->Register();
    ServiceLocator* old = ServiceLocator::Current();
    ServiceLocator::Initialize();
    EXPECT_NE(ServiceLocator::Current(), old);
    EXPECT_EQ(Locator().Count(), 0u);
    EXPECT_THROW(Locator().Get<ITrainController>(), InvalidOperationException);
}

TEST_F(ServiceLocatorTest, UnregisterRemovesAndLogsWhenNothingIsThere) {
    world.scene().CreateObject("Train")->AddComponent<Train>()->Register();
    Locator().Unregister<ITrainController>();
    EXPECT_FALSE(Locator().Contains("ITrainController"));
    // The log count runs over the whole test: 0 after the removal that succeeds, 1 after the
    // repeat below.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0);

    Locator().Unregister<ITrainController>();
    ASSERT_EQ(world.log().Count(LogLevel::Error), 1);
    EXPECT_EQ(world.log().Entries().back().message,
              "Attempted to unregister service of type ITrainController which is not registered with the "
              "ServiceLocator.");
}

TEST_F(ServiceLocatorTest, DestroyedServiceIsReportedInsteadOfHandedOut) {
    GameObject* go = world.scene().CreateObject("Train");
    go->AddComponent<Train>()->Register();
    world.scene().Destroy(go);
    // Destroy takes effect at the end of a frame, so the lookup has to wait for one.
    world.Frame();
    // The entry is still registered, hence a different exception from the one for a service that
    // was never there.
    EXPECT_THROW(Locator().Get<ITrainController>(), MissingObjectException);
}

TEST_F(ServiceLocatorTest, TryGetHandsOutOnlyALiveRegisteredServiceAndLogsNothing) {
    EXPECT_EQ(Locator().TryGet<ITrainController>(), nullptr);  // not registered
    GameObject* go = world.scene().CreateObject("Train");
    auto* train = go->AddComponent<Train>();
    train->Register();
    EXPECT_EQ(Locator().TryGet<ITrainController>(), train);
    EXPECT_EQ(ServiceLocator::TryGetCurrent<ITrainController>(), train);
    EXPECT_EQ(Locator().TryGet<IWeapons>(), nullptr);
    world.scene().Destroy(go);
    world.Frame();
    EXPECT_EQ(Locator().TryGet<ITrainController>(), nullptr);  // destroyed since
    // Three lookups returned null above, for an unregistered, another unregistered and a destroyed
    // service, and none of them logged.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0);
}

namespace {
// Looks up a service in a routine, as the level state machine does at its first step.
class Seeker : public Component {
public:
    // Both flags are set after the lookup, so they stay false if it throws.
    bool found = false, after = false;
    void Start() override { StartRoutine(Seek()); }
    Routine Seek() {
        // Puts the lookup in a later frame, so the exception arises when the routine is resumed
        // and not inside Start.
        co_await Wait::NextFrame();
        found = ServiceLocator::Current()->Get<ITrainController>() != nullptr;
        after = true;
    }
};
}  // namespace

TEST_F(ServiceLocatorTest, MissingServiceEndsTheCallingRoutineOnly) {
    auto* seeker = world.scene().CreateObject("Seeker")->AddComponent<Seeker>();
    world.Frames(3);
    EXPECT_FALSE(seeker->after);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "ITrainController not registered with ServiceLocator"));
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "Exception in routine"));
    // The failed routine has left the scheduler and is not kept for another try.
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
    world.Frames(2);  // the game goes on
    // One error comes from the lookup and one from the routine that ended. The count is still 2
    // after two more frames, so nothing ran the lookup again.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 2);
}

TEST(TypeShortNameTest, DropsNamespacesAndEnclosingClasses) {
    // The interface sits in an unnamed namespace and Entry inside a class; neither prefix may
    // show, because these names serve as registry keys and appear in log messages.
    EXPECT_EQ(TypeShortName<ITrainController>(), "ITrainController");
    EXPECT_EQ(TypeShortName<ServiceLocator>(), "ServiceLocator");
    EXPECT_EQ(TypeShortName<LogCapture::Entry>(), "Entry");
}
