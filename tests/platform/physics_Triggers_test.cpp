/*
 * Checks when trigger enter and exit calls come, who receives them and in what order, by moving,
 * switching off and destroying colliders in a small test world. The fixture puts a probe on the
 * objects it creates, and the probes append to one shared list, so the list shows the delivery
 * order across objects and not only per object. A test changes the scene, advances frames until a
 * physics step has run, then takes the list, which also empties it for the next check. The
 * determinism test builds its own world twice instead of using the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CollisionWorld.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace {
// Records the trigger calls its object receives as "<receiver> enter <other object>".
struct TriggerProbe : Component {
    // Not owned. Write uses it unchecked, so it has to be set before the first physics step that
    // can report this object.
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }
    // Each side of a pair writes its own line with the receiver first, so one overlap gives both
    // "Zone enter Ball" and "Ball enter Zone". The second name is that of the object holding the
    // other collider, even when its events go elsewhere too.
    void Write(const char* what, Collider& other) {
        log->push_back(gameObject()->name() + " " + what + " " + other.gameObject()->name());
    }
};

struct TriggerFixture : ::testing::Test {
    TestWorld world;
    std::vector<std::string> events;

    void SetUp() override { world.engine().fixedDeltaTime = world.dt(); }  // one physics step per frame

    // The position is set in world space after parenting, so a child given the same point as its
    // parent ends up on top of it and not at twice the distance.
    GameObject* Object(const std::string& name, Vec3 at, Transform* parent = nullptr) {
        auto* go = world.scene().CreateObject(name, parent);
        go->transform().SetPosition(at);
        go->AddComponent<TriggerProbe>()->log = &events;
        return go;
    }
    // The size is the full edge length: the default cube reaches 2 units from its centre on each
    // axis.
    BoxCollider* Zone(const std::string& name, Vec3 at, Vec3 size = Vec3(4)) {
        auto* box = Object(name, at)->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(true);
        return box;
    }
    // The sphere stays solid, so in a pair of zone and ball only the zone is a trigger; both sides
    // are told all the same.
    SphereCollider* Ball(const std::string& name, Vec3 at, Transform* parent = nullptr) {
        auto* s = Object(name, at, parent)->AddComponent<SphereCollider>();
        s->SetRadius(0.5f);
        return s;
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};
}  // namespace

TEST_F(TriggerFixture, MovingColliderEntersAndLeavesOnce) {
    Zone("Zone", Vec3(0));
    auto* ball = Ball("Ball", Vec3(-6, 0, 0));
    world.Frames(2);
    EXPECT_TRUE(Take().empty());
    std::vector<std::string> all;
    // With radius 0.5 the ball touches the zone while its centre is within 2.5 of the middle: from
    // move 18 (x = -2.4) to move 42 (x = 2.4). The steps in between must add nothing to the list.
    for (int i = 0; i < 60; ++i) {  // 12 units across a 4-unit zone
        ball->transform().Translate(Vec3(0.2f, 0, 0));
        world.Frame();
        for (auto& e : Take()) all.push_back(e);
    }
    EXPECT_EQ(all, (std::vector<std::string>{"Zone enter Ball", "Ball enter Zone", "Zone exit Ball", "Ball exit Zone"}));
}

TEST_F(TriggerFixture, EnterWaitsForThePhysicsStep) {
    world.engine().fixedDeltaTime = 0.05f;  // a step only every third frame at 60 fps
    Zone("Zone", Vec3(0));
    world.Frames(3);
    auto* ball = Ball("Ball", Vec3(-6, 0, 0));
    world.Frames(3);
    ball->transform().SetPosition(Vec3(0));
    int frames = 0;
    // Five frames are more than the three between two steps, so at least one step falls inside the
    // loop. The limit also ends the loop if no event comes, and the last check then fails instead
    // of hanging.
    while (events.empty() && frames < 5) {
        world.Frame();
        ++frames;
    }
    // A count of 0 would mean that SetPosition itself had delivered the event.
    EXPECT_GE(frames, 1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone enter Ball", "Ball enter Zone"}));
}

TEST_F(TriggerFixture, DeactivationLeavesSilentlyAndReactivationEntersAgain) {
    Zone("Zone", Vec3(0));
    auto* ball = Ball("Ball", Vec3(0));
    world.Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone enter Ball", "Ball enter Zone"}));

    ball->gameObject()->SetActive(false);
    world.Frames(3);
    EXPECT_TRUE(Take().empty()) << "no exit for a deactivated object";
    ball->gameObject()->SetActive(true);
    EXPECT_TRUE(Take().empty()) << "the enter comes with the next physics step, not at once";
    world.Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone enter Ball", "Ball enter Zone"}));

    ball->SetEnabled(false);  // a disabled collider leaves the same way
    world.Frame();
    ball->SetEnabled(true);
    world.Frame();
    // This covers both frames since the collider was disabled: an exit from the first would stand
    // at the front of the list.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone enter Ball", "Ball enter Zone"}));

    world.scene().Destroy(ball->gameObject());
    // The second frame brings a physics step that runs with the object already gone.
    world.Frames(2);
    EXPECT_TRUE(Take().empty()) << "a destroyed collider leaves without an exit";
}

TEST_F(TriggerFixture, ChildColliderReportsToItsOwnObjectAndToItsEventTarget) {
    Zone("Zone", Vec3(0));
    GameObject* player = Object("Player", Vec3(-6, 0, 0));
    SphereCollider* body = Ball("Body", Vec3(-6, 0, 0), &player->transform());
    world.Frame();
    player->transform().SetPosition(Vec3(0));  // moving the parent carries the child's collider
    world.Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone enter Body", "Body enter Zone"}))
        << "the zone sees the collider's own object; the parent hears nothing by default";

    // The target is an additional receiver, not a replacement: Body still hears first, then
    // Player. It is set while the pair is already touching, and the exit of that same pair already
    // honours it.
    body->SetEventTarget(player);
    player->transform().SetPosition(Vec3(-6, 0, 0));
    world.Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone exit Body", "Body exit Zone", "Player exit Zone"}));
}

TEST_F(TriggerFixture, EventsComeInCreationOrderWhateverThePositions) {
    Zone("Zone", Vec3(0), Vec3(10));
    Ball("C", Vec3(20, 0, 0));
    Ball("A", Vec3(-20, 0, 0));
    Ball("B", Vec3(0, 20, 0));
    world.Frame();
    // Creation order is C, A, B. The names, the starting positions and the order of these moves
    // all suggest other orders, so only sorting by creation gives the expected list.
    for (const char* name : {"B", "C", "A"}) world.scene().Find(name)->transform().SetPosition(Vec3(0));
    world.Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone enter C", "C enter Zone", "Zone enter A", "A enter Zone",
                                                "Zone enter B", "B enter Zone"}));
}

TEST_F(TriggerFixture, LayerMatrixAndSameObjectPairsAreQuiet) {
    // The settings are reached through static calls and not through the world, so the saved copy
    // has to go back at the end. A fatal ASSERT in between would return early and leave the
    // changed matrix to later tests.
    PhysicsSettings saved = PhysicsSettings::Current();
    PhysicsSettings s = saved;
    s.layerNames[12] = "Zone";
    s.layerNames[9] = "Enemy";
    s.SetLayersCollide(12, 9, false);
    PhysicsSettings::SetCurrent(s);

    BoxCollider* zone = Zone("Zone", Vec3(0));
    zone->gameObject()->SetLayer(12);
    Ball("Enemy", Vec3(0))->gameObject()->SetLayer(9);
    Ball("Player", Vec3(0));
    // It overlaps the zone's box from the start, yet no "Zone enter Zone" may appear, as both
    // colliders belong to one object.
    zone->gameObject()->AddComponent<SphereCollider>();  // solid collider on the zone's own object
    world.Frames(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone enter Player", "Player enter Zone"}));

    // Nothing moves here. The overlap was there all along and counts as an enter once the pair of
    // layers is allowed.
    world.scene().Find("Enemy")->SetLayer(0);  // a layer change takes effect at the next step
    world.Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone enter Enemy", "Enemy enter Zone"}));
    PhysicsSettings::SetCurrent(saved);
}

TEST_F(TriggerFixture, HandlerExceptionsAreLoggedAndOthersStillHear) {
    struct Thrower : Component {
        void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
    };
    BoxCollider* zone = Zone("Zone", Vec3(0));
    zone->gameObject()->AddComponent<Thrower>();
    Ball("Ball", Vec3(0));
    world.Frame();
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "OnTriggerEnter: boom"));
    // The ball's call comes after the zone's, so its presence shows that the exception did not cut
    // the delivery short.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone enter Ball", "Ball enter Zone"}));
}

TEST_F(TriggerFixture, LargeVolumeHoldsManyCollidersAndCountsPairsExactly) {
    Zone("Finder", Vec3(0), Vec3(100));
    std::vector<SphereCollider*> balls;
    for (int i = 0; i < 50; ++i) balls.push_back(Ball("B" + std::to_string(i), Vec3(i - 25.f, 0, 0)));
    world.Frame();
    CollisionWorld& cw = world.scene().Module<CollisionWorld>();
    // Neighbouring balls, 1 unit apart with radius 0.5, touch each other as well, but neither is a
    // trigger and such pairs are not counted.
    EXPECT_EQ(cw.triggerPairCount(), 50);
    // The box reaches up to y = 50. The sphere's lowest point is 50.49 - 0.5 = 49.99 here and 50.6
    // - 0.5 = 50.1 for the next ball, so one pair of the 50 ends.
    balls[0]->transform().SetPosition(Vec3(0, 50.49f, 0));  // touching the face from outside: still in
    balls[1]->transform().SetPosition(Vec3(0, 50.6f, 0));   // just clear of it
    world.Frame();
    EXPECT_EQ(cw.triggerPairCount(), 49);
}

namespace {
// A crowd walking through a few zones; returns every trigger call in delivery order.
std::vector<std::string> RunCrowd() {
    TestWorld world(1.f / 60.f, 42);
    std::vector<std::string> events;
    Scene& s = world.scene();
    for (int z = 0; z < 4; ++z) {
        auto* go = s.CreateObject("Zone" + std::to_string(z));
        // Zone centres are x = -9, -3, 3 and 9. With a width of 3, gaps of 3 remain between them,
        // so walkers can leave one zone before entering the next.
        go->transform().SetPosition(Vec3(z * 6.f - 9.f, 0, 0));
        go->AddComponent<TriggerProbe>()->log = &events;
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(Vec3(3, 2, 3));
        box->SetTrigger(true);
    }
    std::vector<std::pair<Transform*, Vec3>> walkers;
    for (int i = 0; i < 30; ++i) {
        auto* go = s.CreateObject("W" + std::to_string(i));
        go->transform().SetPosition(Vec3(Random::Range(-12.f, 12.f), 0, Random::Range(-12.f, 12.f)));
        // Walkers carry no probe, so the list holds only what the zones hear.
        go->AddComponent<SphereCollider>()->SetRadius(0.4f);
        walkers.emplace_back(&go->transform(), Vec3(Random::Range(-3.f, 3.f), 0, Random::Range(-3.f, 3.f)));
    }
    for (int frame = 0; frame < 240; ++frame) {
        // Velocities are in units per second. The 240 frames make 4 seconds, in which a walker
        // covers up to 12 units on each axis.
        for (auto& [t, v] : walkers) t->Translate(v * world.dt());
        world.Frame();
    }
    return events;
}
}  // namespace

TEST(TriggerDeterminism, TheSameRunDeliversTheSameEventsInTheSameOrder) {
    const auto first = RunCrowd();
    // Two empty lists would also be equal, so the run first has to prove that it produces events.
    EXPECT_GT(first.size(), 20u) << "the crowd crosses the zones";
    EXPECT_EQ(RunCrowd(), first);
}

TEST_F(TriggerFixture, HandlersMayDeactivateAndCreateCollidersMidDelivery) {
    // The zone swallows what enters it (as a pool return would) and spawns more colliders meanwhile.
    struct Swallower : Component {
        int spawned = 0;
        void OnTriggerEnter(Collider& other) override {
            // This happens between the two calls of the pair: the zone has been told, the ball not
            // yet, and its own call is then dropped.
            other.gameObject()->SetActive(false);
            // Fifty new colliders per enter change the set of colliders while events are still
            // being delivered. From x = 100 on they stay far from the zone, and the running count
            // gives each its own place.
            for (int i = 0; i < 50; ++i, ++spawned)
                scene()->CreateObject("Spawn")->AddComponent<SphereCollider>()->gameObject()->transform().SetPosition(
                    Vec3(100.f + spawned, 0, 0));
        }
    };
    BoxCollider* zone = Zone("Zone", Vec3(0));
    zone->gameObject()->AddComponent<Swallower>();
    SphereCollider* a = Ball("A", Vec3(0));
    Ball("B", Vec3(0));
    world.Frames(3);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone enter A", "Zone enter B"}))
        << "the swallowed objects hear nothing, and no exit follows";
    a->gameObject()->SetActive(true);
    world.Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone enter A"}));
    // The zone plus 50 spawns for each of three enters: A, B, and A again. Both balls are inactive
    // by now and do not count.
    EXPECT_EQ(world.scene().Module<CollisionWorld>().colliderCount(), 1 + 150);
}
