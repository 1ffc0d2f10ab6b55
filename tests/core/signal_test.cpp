// Signal bus: handlers found at bootstrap time, exact type match, registration order.
#include "core/Signal.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/signals/EnablePlayerUpgradeGUI.h"
#include "core/signals/EnableSoldiersUpgradeGUI.h"
#include "core/signals/EnableTrainWeaponUpgradeGUI.h"
#include "core/signals/EnableUnitsShopGUI.h"
#include "core/signals/OnUpdateMoney.h"
#include "core/signals/StartTrainButtonData.h"
#include "support/TestWorld.h"

namespace {
// Exercises the signal bus end to end: components in a scene list their handlers in
// DeclareSignals, Initialize scans that scene, and Fire calls the handlers whose parameter type
// matches the fired record. Each handler appends a line to this shared vector, so comparing it
// with an expected list checks who was called and in what order at once. It outlives the single
// test, which is why SetUp empties it. Components that the scan is meant to find must be in the
// scene before a test first calls Bus().
std::vector<std::string> heard;
using Lines = std::vector<std::string>;

// The four upgrade screens, each handling its own record.
class Screens : public Component, public SubSignal {
public:
    void DeclareSignals(SignalHandlers& h) override {
        h.On(this, &Screens::Player);
        h.On(this, &Screens::Soldiers);
        h.On(this, &Screens::Weapons);
        h.On(this, &Screens::Shop);
    }
    void Player(const EnablePlayerUpgradeGUI& d) {
        heard.push_back(std::string("player ") + (d.Enable ? "on" : "off"));
    }
    void Soldiers(const EnableSoldiersUpgradeGUI&) { heard.push_back("soldiers"); }
    // Takes its record by value where the other handlers take a const reference, so h.On has to
    // accept both signatures.
    void Weapons(EnableTrainWeaponUpgradeGUI) { heard.push_back("weapons"); }
    void Shop(const EnableUnitsShopGUI&) { heard.push_back("shop"); }
};

// A money display with two handlers for one record, in a chosen order.
class MoneyDisplay : public Component, public SubSignal {
public:
    explicit MoneyDisplay(std::string name) : name(std::move(name)) {}
    std::string name;
    // Registers Second ahead of First, the reverse of their order in the class, so the expected
    // lists match only if calls follow registration order.
    void DeclareSignals(SignalHandlers& h) override {
        h.On(this, &MoneyDisplay::Second);
        h.On(this, &MoneyDisplay::First);
    }
    void First(const OnUpdateMoney&) { heard.push_back(name + ".First"); }
    void Second(const OnUpdateMoney&) { heard.push_back(name + ".Second"); }
};

class Base : public Component, public SubSignal {
public:
    void DeclareSignals(SignalHandlers& h) override { h.On(this, &Base::Money); }
    void Money(const OnUpdateMoney&) { heard.push_back("base"); }
};
class Derived : public Base {
public:
    void DeclareSignals(SignalHandlers& h) override {
        // The override hides the base version, so it has to call it. Without this line Money would
        // not be registered and "base" would be missing from InheritedHandlersAreKept.
        Base::DeclareSignals(h);
        h.On(this, &Derived::Start);
    }
    void Start(const StartTrainButtonData& d) { heard.push_back(d.Enable ? "start on" : "start off"); }
};

class SignalTest : public ::testing::Test {
protected:
    void SetUp() override { heard.clear(); }
    // Builds the bus the way the bootstrap does, from the scene as it stands.
    Signal& Bus() {
        w.Load();
        // The scan runs on the first call only. Later calls return the current bus, so components
        // added between two calls of Bus() are not picked up.
        if (!built) Signal::Initialize(w.scene());
        built = true;
        return *Signal::Current();
    }
    TestWorld w;
    // gtest constructs a new fixture for each test, so this starts false again and the bus is
    // rebuilt from that test's own world.
    bool built = false;
};
}  // namespace

TEST_F(SignalTest, OnlyHandlersOfTheExactRecordTypeAreCalled) {
    w.scene().CreateObject("Screens")->AddComponent<Screens>();
    Bus().Fire(EnablePlayerUpgradeGUI{true});
    Bus().Fire(EnableUnitsShopGUI{false});
    Bus().Fire(OnUpdateMoney{});  // nobody handles it
    // Soldiers and Weapons are registered too but stay silent. The Enable flag does not filter
    // delivery: the shop record carries false and still arrives.
    EXPECT_EQ(heard, (Lines{"player on", "shop"}));
}

TEST_F(SignalTest, CallsFollowDeclarationThenSceneOrder) {
    GameObject* root = w.scene().CreateObject("Root");
    // The child gets its component before the root does, yet the root is expected first: the order
    // comes from the scene hierarchy, not from when components were added.
    w.scene().CreateObject("Child", &root->transform())->AddComponent<MoneyDisplay>("child");
    root->AddComponent<MoneyDisplay>("root");
    w.scene().CreateObject("Later")->AddComponent<MoneyDisplay>("later");
    Bus().Fire(OnUpdateMoney{});
    EXPECT_EQ(heard,
              (Lines{"root.Second", "root.First", "child.Second", "child.First", "later.Second", "later.First"}));
}

TEST_F(SignalTest, InheritedHandlersAreKept) {
    w.scene().CreateObject("D")->AddComponent<Derived>();
    Bus().Fire(OnUpdateMoney{});
    Bus().Fire(StartTrainButtonData([] {}, true));
    EXPECT_EQ(heard, (Lines{"base", "start on"}));
}

TEST_F(SignalTest, OnlyComponentsActiveAtBuildTimeAreScanned) {
    GameObject* hidden = w.scene().CreateObject("Hidden");
    hidden->AddComponent<MoneyDisplay>("hidden");
    hidden->SetActive(false);
    auto* disabled = w.scene().CreateObject("Disabled")->AddComponent<MoneyDisplay>("disabled");
    disabled->SetEnabled(false);
    // The scan happens here, so the object created and the one activated below come too late for
    // it.
    Signal& bus = Bus();
    w.scene().CreateObject("Late")->AddComponent<MoneyDisplay>("late");
    hidden->SetActive(true);
    bus.Fire(OnUpdateMoney{});
    // A disabled component on an active object still hears; objects activated or created later never do.
    EXPECT_EQ(heard, (Lines{"disabled.Second", "disabled.First"}));
}

TEST_F(SignalTest, HandlersOfDestroyedComponentsAreSkipped) {
    GameObject* gone = w.scene().CreateObject("Gone");
    gone->AddComponent<MoneyDisplay>("gone");
    w.scene().CreateObject("Stays")->AddComponent<MoneyDisplay>("stays");
    Signal& bus = Bus();
    // No second scan follows the destruction, so leaving out "gone" is up to the bus built while
    // it still existed.
    w.scene().Destroy(gone);
    w.Frame();
    bus.Fire(OnUpdateMoney{});
    EXPECT_EQ(heard, (Lines{"stays.Second", "stays.First"}));
}

TEST_F(SignalTest, SubRecordsOnceAndTakesEffectFromTheNextFire) {
    auto* a = w.scene().CreateObject("A")->AddComponent<MoneyDisplay>("a");
    Signal& bus = Bus();
    // Taken after the scan, so it already includes both of a's handlers and must not grow with the
    // two Subs below.
    const size_t before = bus.Handlers().size();
    bus.Sub(a, &MoneyDisplay::First);  // the scan recorded it already
    bus.Sub(a, &MoneyDisplay::First);
    EXPECT_EQ(bus.Handlers().size(), before);

    // Has no DeclareSignals and is created after the scan, so its handlers get on the bus through
    // explicit Sub calls alone.
    struct Adder : Component {
        MoneyDisplay* target;
        Signal* bus;
        void Money(const OnUpdateMoney&) {
            heard.push_back("adder");
            bus->Sub(target, &MoneyDisplay::Second);  // recorded already: no change
            // Adds a handler for the very record being delivered. The running Fire must not reach
            // it, so the first list ends with "adder" and the second with "late".
            bus->Sub(this, &Adder::Late);
        }
        void Late(const OnUpdateMoney&) { heard.push_back("late"); }
    };
    auto* adder = w.scene().CreateObject("Adder")->AddComponent<Adder>();
    adder->target = a;
    adder->bus = &bus;
    bus.Sub(adder, &Adder::Money);
    bus.Fire(OnUpdateMoney{});
    EXPECT_EQ(heard, (Lines{"a.Second", "a.First", "adder"}));
    heard.clear();
    bus.Fire(OnUpdateMoney{});
    EXPECT_EQ(heard, (Lines{"a.Second", "a.First", "adder", "late"}));
}

TEST_F(SignalTest, HandlerExceptionPropagatesAndSkipsTheRest) {
    struct Thrower : Component, SubSignal {
        void DeclareSignals(SignalHandlers& h) override { h.On(this, &Thrower::Money); }
        void Money(const OnUpdateMoney&) {
            heard.push_back("thrower");
            throw std::runtime_error("handler failed");
        }
    };
    // Created before M, so its handler runs first. If M came first, its two lines would already be
    // in the list when the exception is thrown.
    w.scene().CreateObject("T")->AddComponent<Thrower>();
    w.scene().CreateObject("M")->AddComponent<MoneyDisplay>("m");
    EXPECT_THROW(Bus().Fire(OnUpdateMoney{}), std::runtime_error);
    EXPECT_EQ(heard, (Lines{"thrower"}));
}

TEST_F(SignalTest, HandlersMayFireFurtherSignals) {
    struct Relay : Component, SubSignal {
        void DeclareSignals(SignalHandlers& h) override { h.On(this, &Relay::Open); }
        void Open(const EnablePlayerUpgradeGUI&) {
            heard.push_back("relay");
            // Runs while the outer Fire is still on the stack. M does not handle
            // EnablePlayerUpgradeGUI, so its lines can only come from this nested call.
            Signal::Current()->Fire(OnUpdateMoney{});
        }
    };
    w.scene().CreateObject("R")->AddComponent<Relay>();
    w.scene().CreateObject("M")->AddComponent<MoneyDisplay>("m");
    Bus().Fire(EnablePlayerUpgradeGUI{true});
    EXPECT_EQ(heard, (Lines{"relay", "m.Second", "m.First"}));
}

TEST_F(SignalTest, InitializeReplacesTheBus) {
    w.scene().CreateObject("M")->AddComponent<MoneyDisplay>("m");
    Signal* first = &Bus();
    // The empty scene gives the new bus no handlers. M still lives in the test's world, so the
    // silence below shows that its old registrations were not carried over.
    Signal::Initialize(Scene("Empty"));
    EXPECT_NE(Signal::Current(), first);
    Signal::Current()->Fire(OnUpdateMoney{});
    EXPECT_TRUE(heard.empty());
}
