// Engine frame loop: fixed steps, time, scene replacement, events, random source, scene actions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/RequiredReferences.h"
#include "platform/SceneAction.h"
#include "platform/Time.h"
#include "support/TestWorld.h"

namespace {
// Counts the hooks that run. The "Count" operation raises the same counter as Update, so a test
// that uses both has to add them up.
class StepCounter : public Component {
public:
    int fixed = 0, updates = 0;
    float lastFixedDelta = 0;
    void FixedUpdate() override {
        ++fixed;
        // Inside FixedUpdate the time source reports the fixed step and not the frame's delta:
        // 0.02 in a world whose frames last 0.05 s.
        lastFixedDelta = Time::deltaTime();
    }
    void Update() override { ++updates; }
    bool InvokeOperation(std::string_view op) override {
        // False tells the caller that the operation is unknown, which a scene action turns into a
        // logged error.
        if (op != "Count") return false;
        ++updates;
        return true;
    }
};
}  // namespace

TEST(EngineTest, FixedStepsFollowAccumulatedTimeAndAreCapped) {
    TestWorld w(0.05f);
    auto* c = w.scene().CreateObject("C")->AddComponent<StepCounter>();
    w.Frames(10);  // 0.5 s of game time at a 0.02 s step
    EXPECT_EQ(c->updates, 10);
    // 0.5 s / 0.02 s makes 25 steps; the tolerance of one allows for rounding in the accumulated
    // time.
    EXPECT_NEAR(c->fixed, 25, 1);
    EXPECT_FLOAT_EQ(c->lastFixedDelta, 0.02f);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-4f);

    const int before = c->fixed;
    // Without limits, 10 s would need 500 fixed steps in a single frame.
    w.engine().Tick(10.f);  // a stall: delta clamped and fixed steps capped
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime());
    EXPECT_LE(c->fixed - before, w.engine().maxFixedStepsPerFrame);
}

TEST(EngineTest, SceneLoadRequestReplacesTheSceneAtTheEndOfTheFrame) {
    Engine engine;
    std::vector<int> built;
    // A scene's place in this list is its build index; each builder notes its own index so that
    // the test can check which ones ran, and in what order.
    engine.SetBuildList({{"Zero", [&](Scene& s) { built.push_back(0), s.CreateObject("Z"); }},
                         {"One", [&](Scene& s) { built.push_back(1), s.CreateObject("O"); }}});
    ASSERT_TRUE(engine.LoadSceneNow(0));
    // The handle outlives the scene and turns empty when the object is freed, which shows that the
    // old scene is really gone.
    Handle<GameObject> z(engine.scene()->Find("Z"));
    // This only records the request: the active index stays 0 until the frame has ended.
    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::GetActiveSceneBuildIndex(), 0);
    engine.Tick(1 / 60.f);
    EXPECT_EQ(SceneManager::GetActiveSceneBuildIndex(), 1);
    EXPECT_FALSE(z);
    EXPECT_EQ(built, (std::vector<int>{0, 1}));
    LogCapture log;
    // The list holds two scenes, so index 7 is refused with false and a logged error, not with an
    // exception.
    EXPECT_FALSE(engine.LoadSceneNow(7));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "out of range"));
}

TEST(EngineTest, EventCallsInSubscriptionOrderAllowsDuplicatesAndRemovalByToken) {
    Event<int> e;
    std::vector<int> got;
    auto cb = [&](int v) { got.push_back(v); };
    // The token stands for this one subscription. Removing it leaves the later subscription of the
    // same callback in place, so invoking with 2 gives 20 and then 2.
    const EventToken first = e.Add(cb);
    e.Add([&](int v) { got.push_back(v * 10); });
    e.Add(cb);
    e.Invoke(1);
    EXPECT_EQ(got, (std::vector<int>{1, 10, 1}));
    EXPECT_TRUE(e.Remove(first));
    EXPECT_FALSE(e.Remove(first));
    got.clear();
    e.Invoke(2);
    EXPECT_EQ(got, (std::vector<int>{20, 2}));
}

TEST(EngineTest, EventCallbackMayRemoveItselfDuringInvoke) {
    Event<> e;
    int calls = 0;
    // Declared before the subscription because the callback captures it by reference, and its
    // value is known only once Add has returned.
    EventToken token = 0;
    token = e.Add([&] {
        ++calls;
        e.Remove(token);
    });
    e.Invoke();
    e.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(EngineTest, EventWalkSeesTheListAsItWasWhenItBegan) {
    Event<> e;
    std::vector<std::string> got;
    EventToken second = 0;
    bool nested = false;
    // The outer walk holds this callback and "second". This callback removes "second", adds one
    // "added" and starts a nested walk, which sees the changed list: "first", then "added". Back
    // in the outer walk, "second" still runs because it was there at the start.
    e.Add([&] {
        got.push_back("first");
        e.Remove(second);                            // still called by this walk
        e.Add([&] { got.push_back("added"); });      // called from the next walk on
        // The exchange lets one nested walk through; without it each call would start another and
        // never end.
        if (!std::exchange(nested, true)) e.Invoke();  // a nested walk no longer sees the removed one
    });
    second = e.Add([&] { got.push_back("second"); });
    e.Invoke();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "first", "added", "second"}));
    // This callback plus the two "added" ones, one from each of its two runs; "second" is gone.
    EXPECT_EQ(e.Count(), 3u);
    got.clear();
    // The callback adds a third "added" during this walk, but only the two from before are called.
    e.Invoke();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "added", "added"}));
}

TEST(EngineTest, RandomIsReproducibleAndStaysInRange) {
    Random::InitState(42);
    std::vector<float> a;
    for (int i = 0; i < 100; ++i) a.push_back(Random::Range(-2.f, 3.f));
    // The same seed must give the same sequence again, compared exactly and not within a
    // tolerance.
    Random::InitState(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(-2.f, 3.f), a[i]);
    for (float v : a) {
        EXPECT_GE(v, -2.f);
        EXPECT_LE(v, 3.f);
    }
    int hits[4] = {};
    for (int i = 0; i < 4000; ++i) {
        // The whole-number range leaves out its upper bound, so this draws 0 to 3, whereas the
        // float check above accepts both ends.
        const int k = Random::Range(0, 4);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 4);
        ++hits[k];
    }
    // An even spread gives about 1000 hits for each value; 800 leaves room for chance.
    for (int h : hits) EXPECT_GT(h, 800);
    // An empty range returns its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(EngineTest, SceneActionRunsItsOperationsAndSkipsDestroyedTargets) {
    TestWorld w;
    GameObject* door = w.scene().CreateObject("Door");
    auto* counter = w.scene().CreateObject("C")->AddComponent<StepCounter>();
    GameObject* gone = w.scene().CreateObject("Gone");
    w.Load();
    SceneAction action;
    action.AddSetActive(door, false);
    action.AddCall(counter, "Count");
    action.AddSetActive(gone, false);
    action.AddCall(counter, "Missing");
    // The destroy takes effect at the end of a frame, so one has to run before the action meets a
    // missing target. That frame also accounts for the single Update in the count below.
    w.scene().Destroy(gone);
    w.Frame();
    action.Invoke();
    EXPECT_FALSE(door->activeSelf());
    EXPECT_EQ(counter->updates, 2);  // one Update + one Count
    EXPECT_TRUE(w.log().Contains(LogLevel::Error, "has no operation 'Missing'"));
}

TEST(EngineTest, AThrowingSceneBuilderLeavesAnEmptySceneAndIsReported) {
    Engine engine;
    LogCapture log;
    engine.SetBuildList({{"Good", [](Scene& s) { s.CreateObject("A"); }},
                         {"Broken", [](Scene& s) {
                              s.CreateObject("HalfBuilt")->AddComponent<StepCounter>();
                              throw std::runtime_error("bad level file");
                          }}});
    // True means that the index was valid and the load was carried out, not that the build worked;
    // sceneBuildFailed tells that.
    ASSERT_TRUE(engine.LoadSceneNow(1));
    EXPECT_TRUE(engine.sceneBuildFailed());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Building scene Broken failed: bad level file"));
    // The half-built object can still be found right after the failure but is not active; the next
    // tick clears it away.
    auto* counter = engine.scene()->Find("HalfBuilt")->GetComponent<StepCounter>();
    EXPECT_FALSE(counter->isActiveAndEnabled());
    engine.Tick(1 / 60.f);
    EXPECT_TRUE(engine.scene()->roots().empty());
    // A later build that succeeds resets the failure flag.
    ASSERT_TRUE(engine.LoadSceneNow(0));
    EXPECT_FALSE(engine.sceneBuildFailed());
}

namespace {
// Asks for a scene change from inside one hook and notes whether its scene still stood right after.
// The note is shared so a test can read it after the frame end has freed the scene and this component.
class SceneChanger : public Component {
public:
    std::string hook;
    std::function<void(Engine&)> change;
    std::shared_ptr<bool> stillStanding = std::make_shared<bool>(false);
    // Makes the change happen once, because a hook such as Update would otherwise ask again in the
    // next frame.
    bool changed = false;

    void Awake() override { Maybe("Awake"); }
    void Start() override { Maybe("Start"); }
    void FixedUpdate() override { Maybe("FixedUpdate"); }
    void Update() override { Maybe("Update"); }
    void LateUpdate() override { Maybe("LateUpdate"); }

private:
    void Maybe(const char* now) {
        if (hook != now || changed) return;
        changed = true;
        Scene* mine = scene();
        // The scene pointers are compared first: if the scene had been replaced, the old pointer
        // might be dangling, and the short circuit keeps Find from being called on it.
        const auto standing = [&] { return Engine::Current()->scene() == mine && mine->Find("Other") != nullptr; };
        try {
            change(*Engine::Current());
        } catch (...) {  // a refusal: the engine logs it as this hook's error
            *stillStanding = standing();
            // Passed on so that the engine sees the refusal; the note has to be taken before, as
            // the last line is not reached on this path.
            throw;
        }
        *stillStanding = standing();
    }
};
}  // namespace

TEST(EngineTest, ASceneChangeInsideAFramePassWaitsForTheFrameEndOrIsRefused) {
    // The four ways to change things split in two: loading and unloading are put off to the frame
    // end with a warning, while setting a scene or ticking inside a pass is refused with an error
    // and leaves the scene "Test" standing.
    const auto load = [](Engine& e) { e.LoadSceneNow(1); };
    const auto unload = [](Engine& e) { e.UnloadScene(); };
    const auto set = [](Engine& e) { e.SetScene(std::make_unique<Scene>("Stray")); };
    const auto tick = [](Engine& e) { e.Tick(0.02f); };
    struct Case {
        const char* hook;
        std::function<void(Engine&)> change;
        const char* afterFrame;  // the scene standing after the frame ("" for none)
        LogLevel level;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"Start", load, "One", LogLevel::Warning, "loading scene 1 inside the Start pass"},
        {"FixedUpdate", load, "One", LogLevel::Warning, "loading scene 1 inside the FixedUpdate pass"},
        {"Update", load, "One", LogLevel::Warning, "loading scene 1 inside the Update pass"},
        {"LateUpdate", load, "One", LogLevel::Warning, "loading scene 1 inside the LateUpdate pass"},
        {"Update", unload, "", LogLevel::Warning, "unloading the scene inside the Update pass"},
        {"Update", set, "Test", LogLevel::Error, "Engine::SetScene inside the Update pass"},
        {"LateUpdate", tick, "Test", LogLevel::Error, "Engine::Tick inside the LateUpdate pass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hook) + " / " + c.message);
        TestWorld w(0.02f);
        w.engine().SetBuildList({{"Zero", [](Scene&) {}}, {"One", [](Scene& s) { s.CreateObject("O"); }}});
        // The changer looks for this object to tell whether its scene still has its contents.
        w.scene().CreateObject("Other");
        auto* changer = w.scene().CreateObject("Changer")->AddComponent<SceneChanger>();
        changer->hook = c.hook;
        changer->change = c.change;
        const std::shared_ptr<bool> stillStanding = changer->stillStanding;  // the changer goes with its scene
        w.Frame();
        EXPECT_TRUE(*stillStanding);
        // Null once the scene has been unloaded, which the comparison below turns into the empty
        // name.
        Scene* after = w.engine().scene();
        EXPECT_EQ(after ? after->name() : "", c.afterFrame);
        EXPECT_TRUE(w.log().Contains(c.level, c.message));
    }
}

TEST(EngineTest, ALoadAskedForWhileAnotherSceneWakesWaitsForTheNextFrameEnd) {
    Engine engine;
    LogCapture log;
    engine.SetBuildList({{"Zero", [](Scene& s) { s.CreateObject("Z"); }},
                         {"One", [](Scene& s) {
                              s.CreateObject("Other");
                              auto* changer = s.CreateObject("Changer")->AddComponent<SceneChanger>();
                              changer->hook = "Awake";
                              changer->change = [](Engine& e) { e.LoadSceneNow(0); };
                          }}});
    // While this call wakes "One", the changer's Awake asks for scene 0. That request must not
    // replace the scene being woken, so "One" still stands when the call returns and "Zero"
    // follows at the end of the next tick.
    ASSERT_TRUE(engine.LoadSceneNow(1));
    EXPECT_EQ(engine.scene()->name(), "One");
    EXPECT_TRUE(*engine.scene()->Find("Changer")->GetComponent<SceneChanger>()->stillStanding);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "loading scene 0 inside the scene build pass"));
    engine.Tick(1 / 60.f);
    EXPECT_EQ(engine.scene()->name(), "Zero");
}

namespace {
// Cannot work without its target.
struct Needy : Component {
    Transform* _target = nullptr;
    bool awoke = false;
    void Awake() override { awoke = true; }
    // The name given here is the one that appears in the error, after the object's path and the
    // component type.
    void DeclareRequired(RequiredReferences& refs) const override { refs.Require("_target", _target); }
};
}  // namespace

TEST(EngineTest, AMissingRequiredReferenceFailsTheSceneBuildWithTheObjectsPath) {
    Engine engine;
    LogCapture log;
    // Captured by reference, so the same builder first leaves the reference out and later, in the
    // second load, sets it.
    bool wire = false;
    engine.SetBuildList({{"Level", [&](Scene& s) {
        GameObject* parent = s.CreateObject("Train");
        GameObject* turret = s.CreateObject("Turret", &parent->transform());
        auto* needy = turret->AddComponent<Needy>();
        turret->SetActive(false);  // inactive objects are checked too
        if (wire) needy->_target = &parent->transform();
    }}});
    EXPECT_TRUE(engine.LoadSceneNow(0));
    EXPECT_TRUE(engine.sceneBuildFailed());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Train/Turret: Needy._target is not set"));
    // Searches inactive objects too. The check below accepts both a component that is already gone
    // and one that is still there but was never woken.
    Needy* unwired = engine.scene()->FindFirst<Needy>(true);
    EXPECT_TRUE(!unwired || !unwired->awoke);  // nothing of the failed build runs
    engine.Tick(1 / 60.f);
    EXPECT_EQ(engine.scene()->FindFirst<Needy>(true), nullptr);

    wire = true;
    EXPECT_TRUE(engine.LoadSceneNow(0));
    EXPECT_FALSE(engine.sceneBuildFailed());
    EXPECT_NE(engine.scene()->FindFirst<Needy>(true), nullptr);
}
