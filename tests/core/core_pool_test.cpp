// Object pool: per-template FIFO queues, notifications, the "PoolContainer" holder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CorePool.h"
#include "support/TestWorld.h"

namespace {
// Records the pool's notifications in order, which lets the tests tell a new clone from a reused
// element: a clone starts with "spawn", while a reused one shows "return" and then "get". The
// fixture's two templates both build this type, so an element's origin has to be told by its
// template.
class Zombie : public CorePoolElement {
public:
    std::vector<std::string> events;
    // Starts true so that reading false later proves OnPoolSpawn ran and saw a null SourcePrefab.
    bool prefabSetAtSpawn = true;
    void OnPoolSpawn() override {
        events.push_back("spawn");
        prefabSetAtSpawn = SourcePrefab != nullptr;
    }
    void OnPoolGet() override { events.push_back("get"); }
    void OnPoolReturn() override { events.push_back("return"); }
};
// Put on no template here; asking for it gives the pool a type that the cloned object lacks.
class Bullet : public CorePoolElement {};

// Builds a root with the element and a child "Body". Walker and Runner differ in nothing but the
// prefab's name and identity: object name, component type and hierarchy are the same.
Prefab ZombiePrefab(const char* name) {
    return {name, [](Scene& s) {
                GameObject* go = s.CreateObject("Zombie");
                go->AddComponent<Zombie>();
                s.CreateObject("Body", &go->transform());
                return go;
            }};
}

class CorePoolTest : public ::testing::Test {
protected:
    // Every test gets a new pool, so idle elements and queues do not carry over from the test
    // before.
    void SetUp() override {
        w.Load();
        CorePool::Initialize();
    }
    CorePool& Pool() { return *CorePool::Current(); }
    // Looks at scene roots only, so the holder must be a root object to be counted.
    int Containers() {
        int n = 0;
        for (GameObject* r : w.scene().roots()) n += r->name() == "PoolContainer";
        return n;
    }
    TestWorld w;
    Prefab walker = ZombiePrefab("Walker");
    Prefab runner = ZombiePrefab("Runner");
};
}  // namespace

TEST_F(CorePoolTest, ClonesWhenIdleQueueIsEmptyAndReusesOldestFirst) {
    Zombie* first = Pool().Get<Zombie>(walker);
    Zombie* second = Pool().Get<Zombie>(walker);
    ASSERT_NE(first, second);
    EXPECT_EQ(first->events, (std::vector<std::string>{"spawn"}));
    EXPECT_FALSE(first->prefabSetAtSpawn);  // set only after the notification
    EXPECT_EQ(first->SourcePrefab, &walker);
    EXPECT_EQ(first->gameObject()->transform().childCount(), 1);  // the whole template hierarchy

    Pool().Return(first);
    Pool().Return(second);
    EXPECT_EQ(Pool().IdleCount(walker), 2u);
    // The queue holds first, then second. Taking from the front gives first back and leaves one
    // idle; a last-in order would have given second.
    Zombie* again = Pool().Get<Zombie>(walker);
    EXPECT_EQ(again, first);
    EXPECT_EQ(first->events, (std::vector<std::string>{"spawn", "return", "get"}));
    EXPECT_EQ(Pool().IdleCount(walker), 1u);
}

// An idle walker must not serve a request for a runner, though both are Zombies. The runner is
// cloned instead, and the walker stays queued for the next walker request.
TEST_F(CorePoolTest, TemplatesNeverMixEvenWithOneComponentType) {
    Zombie* w1 = Pool().Get<Zombie>(walker);
    Pool().Return(w1);
    Zombie* r1 = Pool().Get<Zombie>(runner);
    EXPECT_NE(r1, w1);
    EXPECT_EQ(r1->SourcePrefab, &runner);
    EXPECT_EQ(Pool().IdleCount(walker), 1u);
    EXPECT_EQ(Pool().Get<Zombie>(walker), w1);
}

TEST_F(CorePoolTest, ReturnParksUnderOnePoolContainerAtTheOrigin) {
    GameObject* holder = w.scene().CreateObject("Train");
    holder->transform().SetPosition(Vec3(4, 0, 30));
    Zombie* a = Pool().Get<Zombie>(walker);
    Zombie* b = Pool().Get<Zombie>(walker);
    a->transform().SetParent(&holder->transform());
    a->transform().SetLocalPosition(Vec3(1, 2, 3));
    a->gameObject()->SetActive(false);
    // Taking elements out makes no holder; it appears with the first Return and is shared by the
    // second.
    EXPECT_EQ(Containers(), 0);

    Pool().Return(a);
    Pool().Return(b);
    EXPECT_EQ(Containers(), 1);
    Transform* container = a->transform().parent();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->gameObject()->name(), "PoolContainer");
    EXPECT_EQ(b->transform().parent(), container);
    // The element had local position (1, 2, 3) under the train. Return both moves it to the holder
    // and zeroes that offset.
    EXPECT_EQ(a->transform().localPosition(), Vec3(0.f));
    EXPECT_FALSE(a->gameObject()->activeSelf());  // the pool leaves activity alone
    EXPECT_TRUE(b->gameObject()->activeSelf());
}

// The refusal comes before any side effect: the element hears no "return" and no holder is
// created.
TEST_F(CorePoolTest, ElementsNotFromThePoolCannotBeReturned) {
    auto* stray = w.scene().CreateObject("Stray")->AddComponent<Zombie>();
    EXPECT_THROW(Pool().Return(stray), InvalidOperationException);
    EXPECT_TRUE(stray->events.empty());
    EXPECT_EQ(Containers(), 0);
}

// A repeated Return logs an error instead of throwing. Were the element queued twice, the two Gets
// below would both hand out the same object.
TEST_F(CorePoolTest, SecondReturnIsRefusedSoTwoUsersNeverShareAnElement) {
    Zombie* a = Pool().Get<Zombie>(walker);
    Pool().Return(a);
    Pool().Return(a);
    EXPECT_TRUE(w.log().Contains(LogLevel::Error, "Zombie is already idle in the pool"));
    EXPECT_EQ(Pool().IdleCount(walker), 1u);
    EXPECT_EQ(a->events, (std::vector<std::string>{"spawn", "return"}));
    Zombie* first = Pool().Get<Zombie>(walker);
    Zombie* second = Pool().Get<Zombie>(walker);
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a);
    // Taken out again, it may be returned again.
    Pool().Return(first);
    EXPECT_EQ(Pool().IdleCount(walker), 1u);
}

TEST_F(CorePoolTest, WrongElementTypeIsAnErrorAndLeavesNoClone) {
    const size_t before = w.scene().objectCount();
    EXPECT_THROW(Pool().Get<Bullet>(walker), InvalidCastException);
    // Gives a pending destruction a frame to finish before counting; a clone left behind would
    // keep the count above its starting value.
    w.Frame();
    EXPECT_EQ(w.scene().objectCount(), before);
}

// Destroying the holder takes its idle child along while the pool still has it queued. Get has to
// pass over that dead entry and clone, which the lone "spawn" shows.
TEST_F(CorePoolTest, IdleElementsDestroyedWithTheirHolderAreNotHandedOut) {
    Zombie* a = Pool().Get<Zombie>(walker);
    Pool().Return(a);
    w.scene().Destroy(a->transform().parent()->gameObject());
    w.Frame();
    Zombie* fresh = Pool().Get<Zombie>(walker);
    EXPECT_EQ(fresh->events, (std::vector<std::string>{"spawn"}));
    Pool().Return(fresh);  // a new holder is made
    EXPECT_EQ(Containers(), 1);
}
