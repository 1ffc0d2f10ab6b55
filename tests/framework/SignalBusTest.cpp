// The framework signal bus: per-type lists, destroyed handlers skipped, failures isolated.
#include <gtest/gtest.h>

#include "framework/SignalBus.h"
#include "support/TestWorld.h"

namespace {
struct Hit : ISignal {
    int value = 0;
};
struct Other : ISignal {};

// Keeps the values it received in order. The second handler stores them negated, so a single list
// shows which of the two ran: a hit of 3 through both gives 3, -3.
class Listener : public Component {
public:
    std::vector<int> hits;
    bool raise = false;
    void OnHit(const Hit& h) {
        // Throws before storing anything, so a failed call leaves no trace in hits.
        if (raise) throw std::runtime_error("listener broke");
        hits.push_back(h.value);
    }
    void OnHitAgain(const Hit& h) { hits.push_back(-h.value); }
};

Hit MakeHit(int v) {
    Hit h;
    h.value = v;
    return h;
}
}  // namespace

TEST(SignalBus, FiringAnUnusedTypeCreatesItsEmptyListAndCallsNothing) {
    SignalBus bus;
    EXPECT_FALSE(bus.HasList(typeid(Other)));
    bus.Fire(Other{});
    // The list comes into being on the first firing, not only on subscription, and stays empty.
    EXPECT_TRUE(bus.HasList(typeid(Other)));
    EXPECT_EQ(bus.Count<Other>(), 0u);
}

TEST(SignalBus, HandlersRunInSubscriptionOrderAndOnlyForTheirType) {
    TestWorld w;
    auto* a = w.scene().CreateObject("A")->AddComponent<Listener>();
    auto* b = w.scene().CreateObject("B")->AddComponent<Listener>();
    std::vector<int> order;
    SignalBus bus;
    // Sub and Fire return the bus, so calls can be chained and take effect from left to right.
    bus.Sub(b, &Listener::OnHit).Sub(a, &Listener::OnHit).Sub(a, &Listener::OnHitAgain);
    bus.Fire(MakeHit(3)).Fire(Other{});
    EXPECT_EQ(b->hits, std::vector<int>{3});
    // The order 3, -3 is that of this listener's two subscriptions; the Other signal added nothing
    // to it.
    EXPECT_EQ(a->hits, (std::vector<int>{3, -3}));
}

TEST(SignalBus, TwoSubscriptionsRunTwiceAndOneUnSubRemovesBoth) {
    TestWorld w;
    auto* a = w.scene().CreateObject("A")->AddComponent<Listener>();
    SignalBus bus;
    bus.Sub(a, &Listener::OnHit).Sub(a, &Listener::OnHit).Sub(a, &Listener::OnHitAgain);
    bus.Fire(MakeHit(1));
    EXPECT_EQ(a->hits, (std::vector<int>{1, 1, -1}));
    // An entry is matched by signal type, object and operation together, and all matching ones go:
    // of three entries both OnHit ones are removed and OnHitAgain stays.
    bus.UnSub(typeid(Hit), a, SignalOperation::Of(&Listener::OnHit));
    EXPECT_EQ(bus.Count<Hit>(), 1u) << "only the other operation of the same object stays";
    a->hits.clear();
    bus.Fire(MakeHit(2));
    EXPECT_EQ(a->hits, std::vector<int>{-2});
}

TEST(SignalBus, AHandlerOfADestroyedComponentIsSkippedSilently) {
    TestWorld w;
    GameObject* go = w.scene().CreateObject("A");
    auto* a = go->AddComponent<Listener>();
    auto* b = w.scene().CreateObject("B")->AddComponent<Listener>();
    SignalBus bus;
    bus.Sub(a, &Listener::OnHit).Sub(b, &Listener::OnHit);
    w.Load();
    // The component is destroyed without an UnSub, so its entry is still on the bus when the
    // signal is fired.
    w.scene().Destroy(go);
    w.Frame();
    bus.Fire(MakeHit(5));
    EXPECT_EQ(b->hits, std::vector<int>{5});
    EXPECT_EQ(w.log().Count(LogLevel::Error), 0);
}

TEST(SignalBus, AHandlerThatRaisesIsLoggedAndTheNextOneStillRuns) {
    TestWorld w;
    auto* a = w.scene().CreateObject("A")->AddComponent<Listener>();
    auto* b = w.scene().CreateObject("B")->AddComponent<Listener>();
    a->raise = true;
    SignalBus bus;
    // The failing listener is subscribed first, so the other one is reached only if the bus
    // catches the exception.
    bus.Sub(a, &Listener::OnHit).Sub(b, &Listener::OnHit);
    bus.Fire(MakeHit(7));
    EXPECT_EQ(b->hits, std::vector<int>{7});
    EXPECT_TRUE(w.log().Contains(LogLevel::Error, "Listener handler of"));
    EXPECT_TRUE(w.log().Contains(LogLevel::Error, "listener broke"));
}

TEST(SignalBus, SubscribingDuringAFiringTakesEffectFromTheNextOne) {
    // Changes the bus's list from inside a firing, by adding one handler and removing itself. The
    // firing in progress must go by the list as it stood when it began.
    class Chain : public Component {
    public:
        SignalBus* bus;
        Listener* late;
        int calls = 0;
        void OnHit(const Hit&) {
            ++calls;
            bus->Sub(late, &Listener::OnHit);
            bus->UnSub(typeid(Hit), this, SignalOperation::Of(&Chain::OnHit));
        }
    };
    TestWorld w;
    auto* chain = w.scene().CreateObject("C")->AddComponent<Chain>();
    auto* late = w.scene().CreateObject("L")->AddComponent<Listener>();
    SignalBus bus;
    chain->bus = &bus;
    chain->late = late;
    bus.Sub(chain, &Chain::OnHit);
    bus.Fire(MakeHit(1));
    EXPECT_TRUE(late->hits.empty());
    // Now both changes apply: the late listener gets this value only, and the chain's count stays
    // at 1.
    bus.Fire(MakeHit(2));
    EXPECT_EQ(chain->calls, 1);
    EXPECT_EQ(late->hits, std::vector<int>{2});
}

TEST(SignalBus, ClearRemovesEveryList) {
    TestWorld w;
    auto* a = w.scene().CreateObject("A")->AddComponent<Listener>();
    SignalBus bus;
    bus.Sub(a, &Listener::OnHit);
    bus.Clear();
    bus.Fire(MakeHit(1));
    EXPECT_TRUE(a->hits.empty());
}
