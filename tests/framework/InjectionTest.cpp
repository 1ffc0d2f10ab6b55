// The injection container: which service each kind of injection point receives, the order of the
// start hooks (also for components created from inside them) and the unsubscription at destroy.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "framework/IInitSystem.h"
#include "framework/InjectedMono.h"
#include "framework/InjectionPoints.h"
#include "framework/MonoDI.h"
#include "framework/SingleMono.h"
#include "support/TestWorld.h"

namespace {
// Shared by every probe class here and not tied to a world, so entries would carry over from one
// test to the next; Fixture's constructor empties it. The test that builds a bare TestWorld does
// not clear it, and so makes no check on it.
std::vector<std::string> g_calls;

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Name() const = 0;
};
// Reachable by interface and by class: an IGreeter* field and a Greeter* field can both be served
// from one component. The name tells instances apart when only the interface is at hand.
class Greeter : public Component, public IGreeter {
public:
    std::string name;
    std::string Name() const override { return name; }
};
// Adds no behaviour; the distinct type is the point. It satisfies an IGreeter* field, but a
// Greeter* field must pass it over because class fields compare the exact type.
class LoudGreeter : public Greeter {};
class Part : public Component {};
struct Ping : ISignal {
    int value = 0;
};

// Lets the container find a service by its SingleMono base, even when its object lies outside the
// system object's hierarchy.
class Scene1Service : public SingleMono {};

// Puts the object's name in its entry, so a probe on the container's object can be told from one
// on a child, which must stay silent.
class InitProbe : public Component, public IInitSystem {
public:
    void OnInit() override { g_calls.push_back("OnInit " + gameObject()->name()); }
};

// Covers each kind of injection point with each field shape: single pointer, vector and list.
// Pointers start null, so a point that finds nothing is visible as an unchanged null. The hooks
// log the object name, which lets tests check order across several clients.
class Client : public InjectedMono {
public:
    IGreeter* _greeter = nullptr;
    Greeter* _exactGreeter = nullptr;
    LoudGreeter* _loud = nullptr;
    SignalBus* _bus = nullptr;
    Scene1Service* _single = nullptr;
    Part* _part = nullptr;
    std::vector<Part*> _parts;
    std::list<Part*> _partList;
    Part* _childPart = nullptr;
    std::vector<Part*> _childParts;
    std::list<Part*> _childList;
    Part* _anyPart = nullptr;
    std::vector<Part*> _allParts;
    std::list<Part*> _findList;
    std::vector<int> pings;

    // The three list fields are unsupported on purpose: each injected Client therefore logs three
    // errors of its own. Tests that use a Client should look for a particular message rather than
    // expect an empty error log. The last call subscribes OnPing to the bus, and that handler must
    // go away with the component.
    void DeclareInjection(InjectionPoints& in) override {
        in.In(_greeter);
        in.In(_exactGreeter);
        in.In(_loud);
        in.In(_bus);
        in.In(_single);
        in.Get(_part);
        in.Get(_parts);
        in.Get(_partList);
        in.GetChild(_childPart);
        in.GetChild(_childParts);
        in.GetChild(_childList);
        in.Find(_anyPart);
        in.Find(_allParts);
        in.Find(_findList);
        in.Sub(&Client::OnPing);
    }
    void OnPing(const Ping& p) { pings.push_back(p.value); }
    void OnSyncStart() override { g_calls.push_back("OnSyncStart " + gameObject()->name()); }
    void OnSyncAfterStart() override { g_calls.push_back("OnSyncAfterStart " + gameObject()->name()); }
};

struct Fixture {
    TestWorld world;
    GameObject* system;
    // MonoDI is added before anything else, which is why it is entry 0 of the injectables.
    // Components a test adds to the system object afterwards follow it in the order they were
    // added.
    Fixture() {
        g_calls.clear();
        system = world.scene().CreateObject("System");
        system->AddComponent<MonoDI>();
    }
    MonoDI& container() { return *system->GetComponent<MonoDI>(); }
};
}  // namespace

// The injectable list holds the system object's own components before those of its children, so
// LoudGreeter comes ahead of the plain Greeter. The interface field takes that first match, while
// the Greeter* field has to go on to the child's component to find its exact type.
TEST(Injection, InInterfaceFieldTakesTheFirstImplementerAndClassFieldsMatchExactly) {
    Fixture f;
    auto* first = f.system->AddComponent<LoudGreeter>();
    first->name = "loud";
    auto* child = f.world.scene().CreateObject("Child", &f.system->transform());
    auto* second = child->AddComponent<Greeter>();
    second->name = "plain";
    auto* client = f.world.scene().CreateObject("Client")->AddComponent<Client>();
    f.world.Load();

    ASSERT_NE(client->_greeter, nullptr);
    EXPECT_EQ(client->_greeter->Name(), "loud") << "the earlier implementer wins";
    EXPECT_EQ(client->_exactGreeter, second) << "a class field skips a derived class";
    EXPECT_EQ(client->_loud, first);
    EXPECT_EQ(client->_bus, &f.container().signalBus());
}

TEST(Injection, InWithoutAMatchKeepsTheFieldsValue) {
    Fixture f;
    auto* client = f.world.scene().CreateObject("Client")->AddComponent<Client>();
    Greeter outside;  // not in the injectable list
    // Set before Load, so injection meets a field that already has a value. A miss that wrote null
    // would show up here, while the null _greeter below shows that a miss invents nothing either.
    client->_exactGreeter = &outside;
    f.world.Load();
    EXPECT_EQ(client->_exactGreeter, &outside);
    EXPECT_EQ(client->_greeter, nullptr);
}

// The four sources are told apart by where each Part sits: three on the client, one on an active
// child, one on an inactive child, and two on unrelated objects of which one is inactive. Each
// expected vector then shows both the reach of the search and whether inactive objects are
// skipped.
TEST(Injection, GetGetChildAndFindUseTheirSourcesAndActivityFilters) {
    Fixture f;
    GameObject* go = f.world.scene().CreateObject("Client");
    Part* own[3] = {go->AddComponent<Part>(), go->AddComponent<Part>(), go->AddComponent<Part>()};
    auto* client = go->AddComponent<Client>();
    GameObject* hidden = f.world.scene().CreateObject("Hidden", &go->transform());
    Part* hiddenPart = hidden->AddComponent<Part>();
    hidden->SetActive(false);
    GameObject* shown = f.world.scene().CreateObject("Shown", &go->transform());
    Part* shownPart = shown->AddComponent<Part>();
    GameObject* elsewhere = f.world.scene().CreateObject("Elsewhere");
    Part* elsewherePart = elsewhere->AddComponent<Part>();
    GameObject* off = f.world.scene().CreateObject("Off");
    off->AddComponent<Part>();
    off->SetActive(false);
    // Filled beforehand so that "untouched" can be told from "cleared": an injection that emptied
    // the list before logging its error would fail the check below.
    client->_partList = {elsewherePart};
    f.world.Load();

    EXPECT_EQ(client->_part, own[0]);
    EXPECT_EQ(client->_parts, std::vector<Part*>(own, own + 3));
    EXPECT_EQ(client->_childPart, own[0]);
    // A child search begins with the object itself, so the client's own three Parts precede the
    // one on the active child.
    EXPECT_EQ(client->_childParts, (std::vector<Part*>{own[0], own[1], own[2], shownPart}))
        << "an array takes active children only";
    EXPECT_EQ(client->_anyPart, own[0]);
    EXPECT_EQ(client->_allParts, (std::vector<Part*>{own[0], own[1], own[2], shownPart, elsewherePart}));
    EXPECT_EQ(client->_partList, std::list<Part*>{elsewherePart}) << "list fields are left untouched";
    EXPECT_TRUE(f.world.log().Contains(LogLevel::Error, "No support for list"));
    EXPECT_TRUE(f.world.log().Contains(LogLevel::Error, "Not support for list"));
    // One client with three list fields gives three errors: Get and Find share the first wording,
    // and GetChild uses the second.
    EXPECT_EQ(f.world.log().Count(LogLevel::Error), 3) << "Get and Find log one wording, GetChild the other";
    (void)hiddenPart;
}

// Shows that the single and array forms of GetChild differ: the single field accepts a Part on an
// inactive child, while the array leaves it out. The client has no Part of its own, so Get yields
// null and an empty vector.
TEST(Injection, GetChildSingleFieldFindsAComponentOnAnInactiveChild) {
    Fixture f;
    GameObject* go = f.world.scene().CreateObject("Client");
    auto* client = go->AddComponent<Client>();
    GameObject* hidden = f.world.scene().CreateObject("Hidden", &go->transform());
    Part* hiddenPart = hidden->AddComponent<Part>();
    hidden->SetActive(false);
    f.world.Load();
    EXPECT_EQ(client->_childPart, hiddenPart);
    EXPECT_TRUE(client->_childParts.empty());
    EXPECT_TRUE(client->_parts.empty()) << "an array with no match is empty";
    EXPECT_EQ(client->_part, nullptr);
}

TEST(Injection, ServicesComeFromTheSystemObjectTheSceneSingleMonosAndTheBusLast) {
    Fixture f;
    f.system->AddComponent<InitProbe>();
    auto* child = f.world.scene().CreateObject("SystemChild", &f.system->transform());
    child->AddComponent<InitProbe>();  // not on the container's own object: no OnInit
    auto* inactiveChild = f.world.scene().CreateObject("Off", &f.system->transform());
    // Must not appear in the list. If inactive children were collected, the size would be 6
    // instead of 5, and the SingleMono would no longer be at index 3.
    inactiveChild->AddComponent<Greeter>();
    inactiveChild->SetActive(false);
    auto* single = f.world.scene().CreateObject("Single")->AddComponent<Scene1Service>();
    auto* client = f.world.scene().CreateObject("Client")->AddComponent<Client>();
    f.world.Load();

    const auto& list = f.container().injectables();
    ASSERT_EQ(list.size(), 5u) << "MonoDI, InitProbe, child InitProbe, the SingleMono, the bus";
    EXPECT_EQ(list[0].component.Get(), &f.container());
    EXPECT_EQ(list[3].component.Get(), single);
    // The bus is not a component, so its entry is identified through the bus pointer. Being last,
    // it comes after whatever the scene supplies.
    EXPECT_EQ(list.back().bus, &f.container().signalBus());
    EXPECT_EQ(client->_single, single);
    EXPECT_EQ(g_calls.front(), "OnInit System") << "init systems start before any injection";
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "OnInit System"), 1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "OnInit SystemChild"), 0);
}

// Such a component is reached by two routes, as a component of the system object and as a
// SingleMono of the scene. It ends up in the list twice, and the logged error is what reports the
// misplacement.
TEST(Injection, ASingleMonoOnTheSystemObjectIsLoggedAndRegisteredTwice) {
    Fixture f;
    auto* single = f.system->AddComponent<Scene1Service>();
    f.world.Load();
    EXPECT_TRUE(f.world.log().Contains(LogLevel::Error, MonoDI::SingleMonoOnSystemObjectError));
    int seen = 0;
    // The comparison adds 0 or 1, so seen counts the entries that point at this component.
    for (const Injectable& e : f.container().injectables()) seen += e.component.Get() == single;
    EXPECT_EQ(seen, 2);
}

// Uses a bare TestWorld because Fixture would add the container. The failure must end up in the
// log and not escape from Load as an exception.
TEST(Injection, AComponentWithoutAContainerFailsWithAMissingObjectError) {
    TestWorld world;
    world.scene().CreateObject("Client")->AddComponent<Client>();
    world.Load();
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "needs a MonoDI"));
}

namespace {
class Spawned : public InjectedMono {
public:
    void OnSyncStart() override { g_calls.push_back("OnSyncStart " + gameObject()->name()); }
    void OnSyncAfterStart() override { g_calls.push_back("OnSyncAfterStart " + gameObject()->name()); }
};
// Creates two injected components in the middle of its own hook. The "done" entry marks the hook's
// end, so a nested injection would show as entries between the two Spawner lines.
class Spawner : public InjectedMono {
public:
    void OnSyncStart() override {
        g_calls.push_back("OnSyncStart Spawner");
        scene()->CreateObject("Spawned A")->AddComponent<Spawned>();
        scene()->CreateObject("Spawned B")->AddComponent<Spawned>();
        g_calls.push_back("OnSyncStart Spawner done");
    }
    void OnSyncAfterStart() override { g_calls.push_back("OnSyncAfterStart Spawner"); }
};
// Throws out of a start hook, to check that the container contains the failure to this one
// component.
class Failing : public InjectedMono {
public:
    void OnSyncStart() override { throw std::runtime_error("broken start"); }
};
}  // namespace

TEST(Injection, ComponentsCreatedInsideStartHooksAreInjectedAfterThemInRequestOrder) {
    Fixture f;
    f.world.scene().CreateObject("Spawner")->AddComponent<Spawner>();
    f.world.Load();
    // Injection requests made during a hook wait in a queue. Spawner finishes both of its hooks
    // first, then A runs both of its hooks, then B. The hooks are thus completed per component,
    // not run as one pass of OnSyncStart followed by one pass of OnSyncAfterStart.
    const std::vector<std::string> expected = {
        "OnSyncStart Spawner", "OnSyncStart Spawner done", "OnSyncAfterStart Spawner",
        "OnSyncStart Spawned A", "OnSyncAfterStart Spawned A", "OnSyncStart Spawned B",
        "OnSyncAfterStart Spawned B",
    };
    EXPECT_EQ(g_calls, expected);
}

// Failing is created ahead of After, so its exception is raised while After is still waiting. Both
// of After's hooks must run all the same, and the exception's text must reach the log.
TEST(Injection, AFailingStartHookIsLoggedAndLaterComponentsAreStillInjected) {
    Fixture f;
    f.world.scene().CreateObject("Failing")->AddComponent<Failing>();
    f.world.scene().CreateObject("After")->AddComponent<Client>();
    f.world.Load();
    EXPECT_TRUE(f.world.log().Contains(LogLevel::Error, "broken start"));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"OnSyncStart After", "OnSyncAfterStart After"}));
}

TEST(Injection, HandlersAreSubscribedAtInjectionAndUnsubscribedAtDestroy) {
    Fixture f;
    GameObject* go = f.world.scene().CreateObject("Client");
    auto* client = go->AddComponent<Client>();
    auto* other = f.world.scene().CreateObject("Other")->AddComponent<Client>();
    f.world.Load();
    SignalBus& bus = f.container().signalBus();
    // The empty braces initialise the ISignal base and the number goes to value.
    bus.Fire(Ping{{}, 1});
    EXPECT_EQ(client->pings, std::vector<int>{1});
    EXPECT_EQ(bus.Count<Ping>(), 2u);

    f.world.scene().Destroy(go);
    // The handler count is read after a frame has run following Destroy. From here on the client
    // pointer must not be used; only the surviving component is checked, and it received both
    // signals.
    f.world.Frame();
    EXPECT_EQ(bus.Count<Ping>(), 1u) << "only the destroyed component's handler is removed";
    bus.Fire(Ping{{}, 2});
    EXPECT_EQ(other->pings, (std::vector<int>{1, 2}));
}

// The routine waits for one frame before it counts. The counter is therefore still 0 after Load
// and reaches 1 after the next frame.
TEST(Injection, TheLastCallRoutineRunsAfterTheStartHooks) {
    class Tracked : public InjectedMono {
    public:
        int* ended;
        Routine OnSyncLastCallRoutine() override {
            co_await Wait::NextFrame();
            ++*ended;
        }
    };
    Fixture f;
    int ended = 0;
    auto* active = f.world.scene().CreateObject("Active")->AddComponent<Tracked>();
    // Must be set before Load, since the routine writes through this pointer and it has no
    // default.
    active->ended = &ended;
    f.world.Load();
    EXPECT_EQ(ended, 0);
    f.world.Frame();
    EXPECT_EQ(ended, 1);
}

#include "framework/CameraHandler.h"
#include "framework/InjectCameraInCanvas.h"
#include "platform/ui/Canvas.h"

// The camera is found through the CameraHandler on its object, not through any reference set on
// the canvas, which sits on a separate object.
TEST(InjectCameraInCanvas, TheCanvasGetsTheCameraOfTheScenesCameraHandler) {
    Fixture f;
    GameObject* cameraObject = f.world.scene().CreateObject("UiCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    cameraObject->AddComponent<CameraHandler>();
    GameObject* canvasObject = f.world.scene().CreateObject("Canvas");
    canvasObject->AddComponent<RectTransform>();
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
    canvasObject->AddComponent<InjectCameraInCanvas>();
    f.world.Load();
    EXPECT_EQ(canvas->worldCamera.Get(), camera);
}

// The canvas starts without a camera, so keeping it means the pointer stays null. The missing
// handler must be reported in the log and must not stop the load.
TEST(InjectCameraInCanvas, WithoutACameraHandlerTheCanvasKeepsItsCameraAndTheFaultIsLogged) {
    Fixture f;
    GameObject* canvasObject = f.world.scene().CreateObject("Canvas");
    canvasObject->AddComponent<RectTransform>();
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<InjectCameraInCanvas>();
    f.world.Load();
    EXPECT_EQ(canvas->worldCamera.Get(), nullptr);
    EXPECT_TRUE(f.world.log().Contains(LogLevel::Error, "the scene has no CameraHandler"));
}

