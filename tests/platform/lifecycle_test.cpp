// Component lifecycle: hook order, two-phase load, activation, deferred destroy and handles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Routine.h"
#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/input/InputDevices.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/Tween.h"
#include "support/TestWorld.h"

namespace {
// One shared log for all probes, so the order between components can be checked as well. It must
// be cleared before each test, which the fixture does.
std::vector<std::string> g_calls;

class Probe : public Component {
public:
    // The id goes in front of each entry, and the order is handed to the engine, where lower
    // numbers wake first.
    explicit Probe(std::string id, int order = 0) : id(std::move(id)), order(order) {}
    std::string id;
    int order;
    int updates = 0;
    int ExecutionOrder() const override { return order; }
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void Update() override {
        ++updates;
        g_calls.push_back(id + ".Update");
    }
    void LateUpdate() override { g_calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

// Records how many components of the scene it can see at Awake.
class Counter : public Component {
public:
    size_t seen = 0;
    // Lower than the order of any probe used here, so it wakes before them and its count shows
    // what exists before any probe has woken.
    int ExecutionOrder() const override { return -1000; }
    // Searches inactive objects too, so the number is that of the probes built and not of those
    // already active.
    void Awake() override { seen = scene()->FindAll<Probe>(true).size(); }
};

class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

struct LifecycleTest : ::testing::Test {
    void SetUp() override { g_calls.clear(); }
};
}  // namespace

TEST_F(LifecycleTest, HooksRunInFrameOrderAndStartPrecedesFirstUpdate) {
    TestWorld w;
    w.scene().CreateObject("A")->AddComponent<Probe>("a");
    w.Load();
    // Loading wakes and enables; Start waits for the first frame, where it runs just ahead of
    // Update.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    w.Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, TwoPhaseLoadAwakensInExecutionOrderAfterEverythingIsBuilt) {
    TestWorld w;
    // Built in the order 10, -5, 0 and woken in the order -5, 0, 10, so creation order cannot pass
    // for execution order. Each component is enabled right after its own Awake, before the next
    // one wakes.
    w.scene().CreateObject("Late")->AddComponent<Probe>("late", 10);
    w.scene().CreateObject("Early")->AddComponent<Probe>("early", -5);
    auto* counter = w.scene().CreateObject("Boot")->AddComponent<Counter>();
    w.scene().CreateObject("Mid")->AddComponent<Probe>("mid", 0);
    w.Load();
    EXPECT_EQ(counter->seen, 3u);  // the bootstrap saw every component although built before some
    EXPECT_EQ(g_calls, (std::vector<std::string>{"early.Awake", "early.OnEnable", "mid.Awake", "mid.OnEnable",
                                                 "late.Awake", "late.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivationAndDeactivationDisablesChildren) {
    TestWorld w;
    GameObject* parent = w.scene().CreateObject("Parent");
    GameObject* child = w.scene().CreateObject("Child", &parent->transform());
    child->AddComponent<Probe>("c");
    // Switched off before the load, so the child below it is not woken either, although its own
    // flag stays on.
    parent->SetActive(false);
    w.Load();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());

    // The hooks run inside this call, without a frame in between.
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    // Awake runs once in a component's life: switching off and on again gives OnDisable and
    // OnEnable alone.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateButAwakes) {
    TestWorld w;
    auto* p = w.scene().CreateObject("A")->AddComponent<Probe>("a");
    // A disabled component on an active object still wakes on load, unlike one on an inactive
    // object, but it gets no OnEnable, Start or Update.
    p->SetEnabled(false);
    w.Load();
    w.Frames(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake"}));
    p->SetEnabled(true);
    w.Frame();
    EXPECT_EQ(p->updates, 1);
}

TEST_F(LifecycleTest, ComponentsAddedDuringAPassWaitForTheNext) {
    struct Spawner : Component {
        // Without this flag each frame would spawn another probe and add to the expected calls.
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            scene()->CreateObject("Spawned")->AddComponent<Probe>("s");
        }
    };
    TestWorld w;
    w.scene().CreateObject("Spawner")->AddComponent<Spawner>();
    // The new probe misses the rest of this frame altogether: even LateUpdate, which comes after
    // the Update that created it, passes it over. Its Start comes first in the next frame.
    w.Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));  // awakened at once, no Update yet
    w.Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.Start", "s.Update", "s.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesHandles) {
    TestWorld w;
    GameObject* go = w.scene().CreateObject("A");
    GameObject* child = w.scene().CreateObject("Child", &go->transform());
    auto* p = go->AddComponent<Probe>("a");
    child->AddComponent<Probe>("c");
    // Taken while the objects live, since a handle is what tells afterwards whether its target is
    // gone; the raw pointers must not be used after the destroy.
    Handle<GameObject> hGo(go), hChild(child);
    Handle<Probe> hProbe(p);
    // Gets Awake, OnEnable and Start out of the way, so the cleared log shows just the last frame.
    w.Frame();
    g_calls.clear();

    // Marks the object and everything below it. At the end of the frame the whole hierarchy is
    // disabled, parent first, before the first OnDestroy runs, so no component is destroyed while
    // another one is still enabled.
    w.scene().Destroy(go);
    EXPECT_TRUE(hGo);  // still there until the end of the frame
    w.Frame();
    EXPECT_FALSE(hGo);
    EXPECT_FALSE(hChild);
    EXPECT_FALSE(hProbe);
    EXPECT_EQ(hProbe.Get(), nullptr);
    // The frame still updated it, then disabled and destroyed the whole hierarchy.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate", "a.OnDisable",
                                                 "c.OnDisable", "a.OnDestroy", "c.OnDestroy"}));
    EXPECT_EQ(w.scene().objectCount(), 0u);
}

namespace {
// Has no tie to Component, so a handle to it must find the engine object behind the interface
// pointer.
class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};
struct Greeter : Component, IGreeter {
    std::string Greet() const override { return "hello"; }
};
struct LooseGreeter : IGreeter {  // implements the interface but is no engine object
    std::string Greet() const override { return "hi"; }
};
}  // namespace

TEST_F(LifecycleTest, AHandleToAnInterfaceEmptiesWithItsComponentAndTryGetSaysSo) {
    TestWorld w;
    GameObject* go = w.scene().CreateObject("A");
    IGreeter* greeter = go->AddComponent<Greeter>();
    // Works because the object behind the pointer is also a component; the loose greeter at the
    // end of the test shows what happens otherwise.
    Handle<IGreeter> h(greeter);
    w.Frame();
    IGreeter* out = nullptr;
    ASSERT_TRUE(h.TryGet(out));
    EXPECT_EQ(out, greeter);
    EXPECT_EQ(h->Greet(), "hello");
    EXPECT_TRUE(h.IsValid());

    w.scene().Destroy(go);
    w.Frame();
    // The slot is reused by the next object; the generation keeps the old handle empty.
    GameObject* next = w.scene().CreateObject("B");
    next->AddComponent<Greeter>();
    EXPECT_FALSE(h.IsValid());
    // On failure TryGet also clears its output, which still held the old greeter from the first
    // call.
    EXPECT_FALSE(h.TryGet(out));
    EXPECT_EQ(out, nullptr);
    EXPECT_FALSE(Handle<IGreeter>().IsValid());

    LooseGreeter loose;
    // Refused as soon as the handle is made: an object the engine does not own could never tell
    // the handle that it is gone.
    EXPECT_THROW(Handle<IGreeter>{&loose}, std::logic_error);
}

TEST_F(LifecycleTest, LiveTargetsKeepsTheLivingInOrder) {
    TestWorld w;
    std::vector<Handle<IGreeter>> handles;
    std::vector<GameObject*> objects;
    for (const char* name : {"A", "B", "C"}) {
        objects.push_back(w.scene().CreateObject(name));
        handles.emplace_back(objects.back()->AddComponent<Greeter>());
    }
    handles.emplace_back();  // an empty one
    // Takes out the middle one, so the result must close the gap and keep A before C; the empty
    // handle at the end is skipped in the same way.
    w.scene().Destroy(objects[1]);
    w.Frame();
    const std::vector<IGreeter*> live = LiveTargets(handles);
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0], handles[0].Get());
    EXPECT_EQ(live[1], handles[2].Get());
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsForGameTime) {
    TestWorld w(0.1f);
    Handle<GameObject> h(w.scene().CreateObject("A"));
    w.Frame();
    w.scene().Destroy(h.Get(), 0.5f);
    // Four frames of 0.1 s make 0.4 s, short of the delay, and two more make 0.6 s, past it. The
    // fifth frame would fall on 0.5 s, where rounding decides, so nothing is checked there.
    w.Frames(4);
    EXPECT_TRUE(h);
    w.Frames(2);
    EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    TestWorld w;
    // Created before the probe, so its Update throws ahead of the probe's. Two updates of the
    // probe then show that neither the rest of the pass nor the next frame is lost.
    w.scene().CreateObject("T")->AddComponent<Thrower>();
    auto* p = w.scene().CreateObject("P")->AddComponent<Probe>("p");
    w.Frames(2);
    EXPECT_EQ(p->updates, 2);
    EXPECT_TRUE(w.log().Contains(LogLevel::Error, "Thrower.Update: boom"));
}

TEST_F(LifecycleTest, InstantiateBuildsThePrefabThenAwakensIt) {
    TestWorld w;
    // The scene is already running here, so Instantiate itself has to wake what the prefab builds.
    w.Load();
    // The build function makes the objects and returns the root, which Instantiate then places and
    // hands back.
    Prefab prefab{"Crate", [](Scene& s) {
                      GameObject* root = s.CreateObject("Crate");
                      s.CreateObject("Lid", &root->transform())->AddComponent<Probe>("lid");
                      root->AddComponent<Counter>();
                      return root;
                  }};
    GameObject* a = w.scene().Instantiate(prefab, Vec3(1, 2, 3), Math::Identity());
    ASSERT_NE(a, nullptr);
    // The counter wakes before the lid because of its low order and still finds it, so nothing was
    // woken until the build function had returned.
    EXPECT_EQ(a->GetComponent<Counter>()->seen, 1u);  // the whole prefab existed at Awake
    EXPECT_EQ(a->transform().position(), Vec3(1, 2, 3));
    // The counter writes nothing to the log, so the lid's entry comes first although it wakes
    // second.
    EXPECT_EQ(g_calls.front(), "lid.Awake");
}

TEST_F(LifecycleTest, FindingComponentsHonoursHierarchyOrderAndInactiveFlag) {
    TestWorld w;
    GameObject* root = w.scene().CreateObject("Root");
    GameObject* a = w.scene().CreateObject("A", &root->transform());
    GameObject* b = w.scene().CreateObject("B", &root->transform());
    auto* pa = a->AddComponent<Probe>("a");
    auto* pb = b->AddComponent<Probe>("b");
    a->SetActive(false);
    w.Load();
    // A comes before B in the hierarchy but is inactive, so the plain search returns B's probe and
    // the one that includes inactive objects returns A's.
    EXPECT_EQ(w.scene().FindFirst<Probe>(), pb);
    EXPECT_EQ(w.scene().FindFirst<Probe>(true), pa);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true), (std::vector<Probe*>{pa, pb}));
    // The search upwards begins with the object itself, so B's own probe is found before any
    // parent is looked at.
    EXPECT_EQ(b->GetComponentInParent<Probe>(), pb);
    EXPECT_EQ(w.scene().Find("Root/B"), b);
    EXPECT_EQ(w.scene().Find("B"), b);
    // FindAll (the injection's scene search): roots in order, each before its active children.
    auto* later = w.scene().CreateObject("Later")->AddComponent<Probe>("later");
    // Added last but listed first, since the order of the result follows the hierarchy and not
    // creation. A's probe is left out because A is inactive.
    auto* pr = root->AddComponent<Probe>("root");
    EXPECT_EQ(w.scene().FindAll<Probe>(), (std::vector<Probe*>{pr, pb, later}));
}

TEST_F(LifecycleTest, SiblingsWithTheSameNameGetUniquePaths) {
    TestWorld w;
    GameObject* root = w.scene().CreateObject("Train");
    GameObject* first = w.scene().CreateObject("Wagon", &root->transform());
    GameObject* second = w.scene().CreateObject("Wagon", &root->transform());
    EXPECT_EQ(first->Path(), "Train/Wagon");
    // The first of several equal names stays plain and the next one gets "#2", so both paths lead
    // back to one object each.
    EXPECT_EQ(second->Path(), "Train/Wagon#2");
    EXPECT_EQ(w.scene().Find("Train/Wagon#2"), second);
}

TEST_F(LifecycleTest, FindByPathGoesDownTheHierarchyAsPathWritesIt) {
    TestWorld w;
    Scene& s = w.scene();
    // Passes on the parent's transform, or null for an object at the root.
    auto make = [&](const char* name, GameObject* parent) { return s.CreateObject(name, parent ? &parent->transform() : nullptr); };
    GameObject* train = make("Train", nullptr);
    GameObject* wagons = make("Wagons", train);  // a name that starts with a sibling's
    GameObject* wagon = make("Wagon", train);
    GameObject* literal = make("Wagon#2", train);  // its path reads like the next Wagon's
    GameObject* wagon2 = make("Wagon", train);
    GameObject* deck = make("Deck", wagon2);
    GameObject* hidden = make("Hidden", wagon);
    GameObject* train2 = make("Train", nullptr);
    GameObject* gone = make("Gone", train2);
    hidden->SetActive(false);
    w.Load();
    // The object has to be really gone, which takes the frame below, before its path is looked up.
    s.Destroy(gone);
    w.Frame();

    struct Case {
        std::string lookup;
        bool includeInactive;
        GameObject* expected;
    };
    // Each step of a path must match a whole name: "Train/Wag" does not find the wagon, and a
    // trailing slash finds nothing. A single name without a matching path falls back to a search
    // by name through the whole hierarchy, as with "Deck".
    const Case cases[] = {
        {"Train/Wagons", true, wagons},
        {"Train/Wagon", true, wagon},
        {"Train/Wagon#2", true, literal},      // the first of the two objects with this path
        {"Train/Wagon#2/Deck", true, deck},    // found below the second: the first has no Deck
        {"Train/Wag", true, nullptr},
        {"Train/Wagon/", true, nullptr},
        {"Train/Wagon/Hidden", true, hidden},
        {"Train/Wagon/Hidden", false, nullptr},
        {"Hidden", true, hidden},              // no such path: the first object of that name
        {"Deck", true, deck},
        {"Train#2", true, train2},
        {"Train#2/Gone", true, nullptr},
        {"", true, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.Find(c.lookup, c.includeInactive), c.expected) << c.lookup << (c.includeInactive ? "" : " (active only)");
    // Every object is found again by the path it reports, unless an earlier one reports the same.
    s.ForEachObject([&](GameObject& go) {
        // This wagon is left out because its path, "Train/Wagon#2", is also that of the object
        // literally named so, which comes first and is the one found.
        if (&go != wagon2) {
            EXPECT_EQ(s.Find(go.Path()), &go) << go.Path();
        }
    });
}

TEST_F(LifecycleTest, FindObjectAndForEachOfKind) {
    // Adds nothing but a type of its own, to tell a search by kind from one by exact type.
    struct Special : Probe {
        Special() : Probe("special") {}
    };
    TestWorld w;
    Scene& s = w.scene();
    GameObject* root = s.CreateObject("Root");
    GameObject* tagged = s.CreateObject("Tagged", &root->transform());
    GameObject* second = s.CreateObject("Second");
    tagged->SetTag("Player");
    second->SetTag("Player");
    auto* plain = root->AddComponent<Probe>("plain");
    auto* special = tagged->AddComponent<Special>();
    auto* off = second->AddComponent<Special>();
    second->SetActive(false);
    w.Load();
    // Both objects carry the tag; the first one in the scene is returned.
    EXPECT_EQ(s.FindObject([](const GameObject& go) { return go.CompareTag("Player"); }), tagged);
    EXPECT_EQ(s.FindObject([](const GameObject& go) { return go.name() == "Nobody"; }), nullptr);
    // Probes of every concrete type, the inactive one too; each concrete type in creation order.
    std::vector<Probe*> probes;
    s.ForEachOfKind<Probe>([&](Probe& p) { probes.push_back(&p); });
    // The walk promises no order between different concrete types, so the result is sorted by
    // creation before it is compared.
    std::sort(probes.begin(), probes.end(), [](Probe* a, Probe* b) { return a->CreationSerial() < b->CreationSerial(); });
    EXPECT_EQ(probes, (std::vector<Probe*>{plain, special, off}));
    std::vector<Special*> specials;
    // All of these have one concrete type, so their creation order can be compared without
    // sorting.
    s.ForEachOfKind<Special>([&](Special& p) { specials.push_back(&p); });
    EXPECT_EQ(specials, (std::vector<Special*>{special, off}));
    // Destroys a component and not its object; after the frame end the walk no longer visits it.
    s.Destroy(special);
    w.Frame();
    specials.clear();
    s.ForEachOfKind<Special>([&](Special& p) { specials.push_back(&p); });
    EXPECT_EQ(specials, (std::vector<Special*>{off}));
}

namespace {
// Every way a component type can end up with its own per-frame hooks; each counts its calls.
struct HookCounts {
    int fixed = 0, update = 0, late = 0;
};
class CountsAll : public Component {
public:
    HookCounts counts;
    void FixedUpdate() override { ++counts.fixed; }
    void Update() override { ++counts.update; }
    void LateUpdate() override { ++counts.late; }
};
// Checks that hooks are found through a base class and not just on the type itself.
class InheritsAll : public CountsAll {};  // overrides nothing itself
// Access is checked against the type a call is made through, so the engine can still reach these
// overrides through Component.
class PrivateHooks : public Component {
public:
    HookCounts counts;

private:
    void FixedUpdate() override { ++counts.fixed; }
    void Update() override { ++counts.update; }
    void LateUpdate() override { ++counts.late; }
};
class OnlyLate : public Component {
public:
    HookCounts counts;
    void LateUpdate() override { ++counts.late; }
};
}  // namespace

TEST_F(LifecycleTest, EveryOverriddenFrameHookRunsHoweverTheTypeGotIt) {
    TestWorld w(0.02f);  // one fixed step per frame
    auto* all = w.scene().CreateObject("All")->AddComponent<CountsAll>();
    auto* inherited = w.scene().CreateObject("Inherited")->AddComponent<InheritsAll>();
    auto* hidden = w.scene().CreateObject("Private")->AddComponent<PrivateHooks>();
    auto* late = w.scene().CreateObject("Late")->AddComponent<OnlyLate>();
    w.Frames(3);
    // The expected numbers stand in the order fixed, update, late: three frames with one fixed
    // step each give 3 for every hook that the type overrides and 0 for the others.
    const struct {
        const char* what;
        HookCounts counts;
        HookCounts expected;
    } cases[] = {{"overrides all", all->counts, {3, 3, 3}},
                 {"inherits the overrides", inherited->counts, {3, 3, 3}},
                 {"private overrides", hidden->counts, {3, 3, 3}},
                 {"only LateUpdate", late->counts, {0, 0, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.counts.fixed, c.expected.fixed);
        EXPECT_EQ(c.counts.update, c.expected.update);
        EXPECT_EQ(c.counts.late, c.expected.late);
    }
    // Worked out at compile time, so a wrong result stops the build instead of failing a test run.
    static_assert(FrameHooksOf<OnlyLate>() == FrameHooks::LateUpdate, "passes that would call an empty hook are skipped");
    static_assert(FrameHooksOf<InheritsAll>() == FrameHooks::All);
    static_assert(FrameHooksOf<Component>() == 0);
}

TEST_F(LifecycleTest, ComponentsOfAnExactTypeAreListedInCreationOrderUntilDestroyed) {
    TestWorld w;
    // The objects are named B, A and Off in creation order, so a list sorted by name would be told
    // apart from the expected one.
    auto* first = w.scene().CreateObject("B")->AddComponent<CountsAll>();
    w.scene().CreateObject("Sub")->AddComponent<InheritsAll>();
    GameObject* doomed = w.scene().CreateObject("A");
    doomed->AddComponent<CountsAll>();
    GameObject* inactive = w.scene().CreateObject("Off");
    auto* off = inactive->AddComponent<CountsAll>();
    inactive->SetActive(false);
    w.Load();
    auto listed = [&] {
        std::vector<const CountsAll*> out;
        // Visits this exact type and leaves out the derived one, unlike ForEachOfKind, which takes
        // in derived types.
        w.scene().ForEachOfExactType<CountsAll>([&](const CountsAll& c) { out.push_back(&c); });
        return out;
    };
    EXPECT_EQ(listed().size(), 3u) << "subclasses are not listed; inactive ones are";
    w.scene().Destroy(doomed);
    w.Frame();
    // The two that remain keep their order after the one between them is gone.
    EXPECT_EQ(listed(), (std::vector<const CountsAll*>{first, off}));
}

namespace {
// Each one destroyed queues the destroy of a new one: a cascade without end.
class Relay : public Component {
public:
    // Runs while the engine is working through its destroys, so the destroy queued here is picked
    // up in a further round of the same frame end.
    void OnDestroy() override {
        GameObject* next = scene()->CreateObject("Relay");
        next->AddComponent<Relay>();
        scene()->Destroy(next);
    }
};
}  // namespace

TEST_F(LifecycleTest, AnEndlessDestroyCascadeIsCutAndLoggedAndGoesOnNextFrame) {
    TestWorld w;
    GameObject* first = w.scene().CreateObject("Relay");
    first->AddComponent<Relay>();
    w.Load();
    w.scene().Destroy(first);
    // Each round destroys one relay, whose OnDestroy queues the next. After eight rounds the
    // engine stops, with the newest relay still alive and queued.
    w.Frame();
    EXPECT_EQ(w.log().Count(LogLevel::Warning), 1);
    EXPECT_TRUE(w.log().Contains(LogLevel::Warning, "8 rounds deep; 1 left for the next frame"));
    EXPECT_EQ(w.scene().objectCount(), 1u) << "the one queued by the last round waits";
    // Works through another eight rounds and hits the limit again, hence the second warning and
    // again one object left.
    w.Frame();
    EXPECT_EQ(w.scene().objectCount(), 1u) << "the next frame carries on with it";
    EXPECT_EQ(w.log().Count(LogLevel::Warning), 2);
}

namespace {
// The frame journal: each step of one frame writes its name when it runs. Steps the engine runs
// without a hook of ours (the input latch, the camera rig) are written when their effect first shows,
// checked before every entry, so they land right before the first step that runs after them.
struct FrameJournal {
    // The names in the order they were written; the test compares the whole list at the end.
    std::vector<std::string> steps;
    Camera* mainCamera = nullptr;
    VirtualCamera* shot = nullptr;
    // Each effect goes on showing once it has appeared, so these flags make sure that it is
    // written a single time.
    bool latched = false, placed = false;

    void Write(const std::string& step) {
        // A key set between frames counts as pressed only once the input has been latched, so the
        // first entry that sees it comes right after the latch.
        if (!latched && InputDevices::Current().keyboard.IsPressed(Key::Space)) {
            latched = true;
            steps.push_back("input latch");
        }
        // The shot stands away from the main camera until the rig moves the camera onto it, so the
        // two positions meeting shows that the rig has run.
        if (!placed && mainCamera && shot &&
            glm::length(mainCamera->transform().position() - shot->transform().position()) < 1e-4f) {
            placed = true;
            steps.push_back("camera rig");
        }
        steps.push_back(step);
    }
};
// Lets the hooks and the tween callback reach the journal, which is a local variable of the test.
// It must be set before any probe writes and is reset at the end of the test.
FrameJournal* g_journal = nullptr;

// Records every step of the frame it takes part in, and in its Update asks for the destroy and the
// scene load that end the frame.
class FrameProbe : public Component {
public:
    bool armed = false;  // the probe frame: written only from then on
    GameObject* doomed = nullptr;

    // Starts in the warm-up frames, so in the probe frame the routine is already waiting and its
    // resuming is all that gets written.
    void Start() override { _routine = StartRoutine(Resumes()); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        if (!armed) return;
        Note("Update");
        // This call and the next only place requests. Both are carried out after the rest of the
        // frame, the destroy before the scene load.
        scene()->Destroy(doomed);
        Engine::Current()->RequestSceneLoad(1);
    }
    void LateUpdate() override { Note("LateUpdate"); }

private:
    void Note(const std::string& step) {
        if (armed) g_journal->Write(step);
    }
    // Never ends by itself: it sleeps until the next frame, makes a note and sleeps again. The
    // wait comes first, so starting it writes nothing.
    Routine Resumes() {
        for (;;) {
            co_await Wait::NextFrame();
            Note("routine resumes");
        }
    }
    // Keeps hold of the routine for as long as the probe lives.
    RoutineHandle _routine;
};

struct StartProbe : Component {
    void Start() override { g_journal->Write("pending Start"); }
};
struct TriggerProbe : Component {
    void OnTriggerEnter(Collider&) override { g_journal->Write("trigger enter"); }
};
struct DestroyProbe : Component {
    void OnDestroy() override { g_journal->Write("deferred destroy"); }
};
struct LoadProbe : Component {
    void Awake() override { g_journal->Write("scene load"); }
};
}  // namespace

// One frame with every step of the frame order in it, each step's place asserted: the input latch,
// pending Starts, a fixed step (FixedUpdate, then collision sync and trigger events), Update, routines,
// tweens, LateUpdate, the camera rig, deferred destroys and the requested scene load.
TEST_F(LifecycleTest, EveryStepOfTheFrameOrderRunsInItsPlace) {
    // Declared before the world, so it is destroyed after it and is still there while the world is
    // torn down.
    FrameJournal journal;
    g_journal = &journal;
    TestWorld w(0.02f);  // the fixed step: one physics step per frame
    // The only mark of the scene load is the Awake of the probe in the new scene, which has index
    // 1, the one the frame probe asks for.
    w.engine().SetBuildList({{"Test", [](Scene&) {}}, {"Next", [](Scene& s) { s.CreateObject("Loaded")->AddComponent<LoadProbe>(); }}});

    auto* probe = w.scene().CreateObject("Probe")->AddComponent<FrameProbe>();
    GameObject* late = w.scene().CreateObject("Late");
    late->AddComponent<StartProbe>();
    // Off during the warm-up frames, so that its Start has not run yet when the probe frame comes.
    late->SetActive(false);
    auto* zone = w.scene().CreateObject("Zone")->AddComponent<BoxCollider>();
    // The box reaches 1 unit from the origin to each side, so the sphere of radius 0.5 waiting at
    // x = 20 is far outside until it is moved.
    zone->SetSize(Vec3(2));
    zone->SetTrigger(true);
    zone->gameObject()->AddComponent<TriggerProbe>();
    GameObject* body = w.scene().CreateObject("Body");
    body->transform().SetPosition({20, 0, 0});
    body->AddComponent<SphereCollider>()->SetRadius(0.5f);
    GameObject* camera = w.scene().CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    journal.mainCamera = camera->AddComponent<Camera>();
    GameObject* shot = w.scene().CreateObject("Shot");
    shot->transform().SetPosition({0, 5, -10});
    journal.shot = shot->AddComponent<VirtualCamera>();
    // Keeps the rig from placing the main camera during the warm-up frames.
    shot->SetActive(false);
    GameObject* tweened = w.scene().CreateObject("Tweened");
    probe->doomed = w.scene().CreateObject("Doomed");
    probe->doomed->AddComponent<DestroyProbe>();
    w.Frames(2);  // the probe starts its routine, which then waits frame by frame
    // Shows that the warm-up left no entries, so whatever the list holds later was written after
    // this point.
    ASSERT_TRUE(journal.steps.empty());

    // Between frames: a key goes down, an object wakes (its Start is pending), a body moves into the
    // trigger, a tween starts and a virtual camera goes live.
    InputDevices::Current().keyboard.SetKey(Key::Space, true);
    // Awake happens inside this call, while Start is left for the beginning of the next frame.
    late->SetActive(true);
    body->transform().SetPosition({0, 0, 0});
    // Lasts 1 s, far longer than the 0.02 s frame, so its callback runs once in the probe frame
    // with the tween still under way.
    Tween::LocalMove(tweened->transform(), {1, 0, 0}, 1.f).OnUpdate([] { g_journal->Write("tweens"); });
    // As the first virtual camera to go live it is a cut and not a blend, so the main camera
    // arrives within this one frame, as the journal's distance check needs.
    shot->SetActive(true);
    probe->armed = true;
    w.Frame();

    EXPECT_EQ(journal.steps, (std::vector<std::string>{"input latch", "pending Start", "FixedUpdate", "trigger enter",
                                                       "Update", "routine resumes", "tweens", "LateUpdate",
                                                       "camera rig", "deferred destroy", "scene load"}));
    // The keyboard state is shared with the tests that follow, so the key must not stay down.
    InputDevices::Current().keyboard.SetKey(Key::Space, false);
    g_journal = nullptr;
}
