/*
 * These tests walk a capsule-shaped CharacterController over boxes and check where its feet end
 * up. The fixture builds the scene, Walker turns a test's chosen velocity into two Move calls per
 * frame, and Mover shifts a platform underneath. A typical test places boxes, calls Player, lets
 * the controller settle on the ground, then sets walker->velocity and runs the world for a fixed
 * time. Expected positions follow from speed times time, limited by box faces.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CollisionWorld.h"
#include "platform/Time.h"
#include "platform/physics/Physics.h"
#include "support/TestWorld.h"

namespace {
// Walks like the player does: a sideways move, then gravity as a second move.
struct Walker : Component {
    CharacterController* controller = nullptr;
    Vec3 velocity{0.f};  // sideways, world units per second
    float fallSpeed = 0.f;
    void Update() override {
        const float dt = Time::deltaTime();
        // Without this reset the fall speed would keep growing while standing, and stepping off an
        // edge would start with a plunge. The grounded state read here comes from the previous
        // frame's moves, and the downward move below keeps pressing the controller onto the
        // ground.
        if (controller->isGrounded() && fallSpeed < 0.f) fallSpeed = 0.f;
        controller->Move(velocity * dt);
        fallSpeed += Physics::gravity().y * dt;
        controller->Move(Vec3(0, fallSpeed * dt, 0));
    }
};

// Moves its object through the transform alone, so whatever stands on it gets no push from this
// code and has to follow by its own means.
struct Mover : Component {
    Vec3 velocity{0.f};
    void Update() override { transform().Translate(velocity * Time::deltaTime()); }
};

struct ControllerFixture : ::testing::Test {
    TestWorld world;
    CharacterController* cc = nullptr;
    Walker* walker = nullptr;

    // The position is the box's centre, so the top lies at center.y + size.y / 2: a ground 1 high
    // centred at -0.5 has its surface at y = 0.
    BoxCollider* Box(const char* name, Vec3 center, Vec3 size, Transform* parent = nullptr) {
        auto* go = world.scene().CreateObject(name, parent);
        go->transform().SetPosition(center);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // Sets cc and walker, which are null until this has run. A centre 0.9 up, half of the height
    // 1.8, puts the object's position at the soles, so Feet() can be compared directly with
    // surface heights.
    void Player(Vec3 feet) {
        auto* go = world.scene().CreateObject("Player");
        go->transform().SetPosition(feet);
        cc = go->AddComponent<CharacterController>();
        cc->SetRadius(0.4f);
        cc->SetHeight(1.8f);
        cc->SetCenter(Vec3(0, 0.9f, 0));
        walker = go->AddComponent<Walker>();
        walker->controller = cc;
    }
    Vec3 Feet() const { return cc->transform().position(); }
};
}  // namespace

TEST_F(ControllerFixture, StandsOnGroundAndFallsOffTheEdge) {
    Box("Ground", Vec3(0, -0.5f, 0), Vec3(10, 1, 10));
    Player(Vec3(0, 0.5f, 0));
    world.Seconds(1.f);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(Feet().y, 0.f, 0.03f);
    EXPECT_EQ(cc->ground()->gameObject()->name(), "Ground");

    walker->velocity = Vec3(5, 0, 0);
    world.Seconds(1.5f);  // past the edge at x = 5
    EXPECT_FALSE(cc->isGrounded());
    EXPECT_LT(Feet().y, -0.3f) << "walking off the edge falls";
}

TEST_F(ControllerFixture, SlidesAlongAWall) {
    Box("Ground", Vec3(0, -0.5f, 0), Vec3(40, 1, 40));
    Box("Wall", Vec3(2.5f, 1, 0), Vec3(1, 2, 40));  // inner face at x = 2
    Player(Vec3(0, 0, 0));
    world.Frames(5);
    walker->velocity = Vec3(3, 0, 3);  // diagonally into the wall
    // Two seconds at 3 per second would cover 6 units on each axis. The wall stops x at 1.6, its
    // face minus the radius, while z must keep nearly the full 6.
    world.Seconds(2.f);
    EXPECT_NEAR(Feet().x, 2.f - 0.4f, 0.05f) << "pressed against the wall, not through it";
    EXPECT_GT(Feet().z, 5.5f) << "keeps the motion along the wall";
    EXPECT_TRUE(cc->collisionFlags() & CollisionBelow);
}

struct StepCase {
    float stepHeight;
    bool climbs;
};
struct StepTest : ControllerFixture, ::testing::WithParamInterface<StepCase> {};

TEST_P(StepTest, ClimbsStepsUpToTheStepOffset) {
    const StepCase c = GetParam();
    Box("Ground", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
    // Centring the box at half its height rests it on the ground with its top at exactly
    // stepHeight.
    Box("Step", Vec3(0, c.stepHeight * 0.5f, 5), Vec3(4, c.stepHeight, 4));  // near face at z = 3
    Player(Vec3(0, 0, 0));
    world.Frames(5);
    walker->velocity = Vec3(0, 0, 3);
    // Six units of free walking end near z = 6, still on top of the step, which reaches to z = 7.
    // A blocked walker stops one radius before the near face, at 2.6.
    world.Seconds(2.f);
    if (c.climbs) {
        EXPECT_NEAR(Feet().y, c.stepHeight, 0.03f);
        EXPECT_GT(Feet().z, 4.f);
        EXPECT_TRUE(cc->isGrounded());
        EXPECT_EQ(cc->ground()->gameObject()->name(), "Step");
    } else {
        EXPECT_NEAR(Feet().y, 0.f, 0.03f);
        EXPECT_NEAR(Feet().z, 3.f - 0.4f, 0.05f);
    }
}
INSTANTIATE_TEST_SUITE_P(Heights, StepTest,
                         ::testing::Values(StepCase{0.25f, true}, StepCase{0.3f, true}, StepCase{0.5f, false}));

TEST_F(ControllerFixture, DoesNotWalkUpSteepSlopes) {
    Box("Ground", Vec3(0, -0.5f, 0), Vec3(40, 1, 40));
    BoxCollider* gentle = Box("Gentle", Vec3(-6, 0, 6), Vec3(3, 0.2f, 12));
    gentle->transform().SetEulerAngles(Vec3(-20, 0, 0));  // rises towards +z
    BoxCollider* steep = Box("Steep", Vec3(6, 0, 6), Vec3(3, 0.2f, 12));
    steep->transform().SetEulerAngles(Vec3(-60, 0, 0));
    Player(Vec3(-6, 0, 3));  // the ramps come out of the ground at z = 5.7
    world.Frames(5);
    walker->velocity = Vec3(0, 0, 3);
    // Walking 6 units from z = 3 reaches about z = 9, where the ramp surface is roughly 3.3 *
    // tan(20°) = 1.2 high. The limit of 0.8 leaves some slack.
    world.Seconds(2.f);
    EXPECT_GT(Feet().y, 0.8f) << "a 20 degree ramp is walked up";

    // The walker keeps its forward velocity, so the same walk is repeated towards the steep ramp.
    // Climbing it would lift the feet by several units.
    cc->transform().SetPosition(Vec3(6, 0, 3));
    world.Seconds(2.f);
    EXPECT_LT(Feet().y, 0.35f) << "a 60 degree ramp is not";
}

TEST_F(ControllerFixture, CarriedByAMovingDeckWhenAsked) {
    auto* train = world.scene().CreateObject("Train");
    train->AddComponent<Mover>()->velocity = Vec3(0, 0, 6);
    Box("Deck", Vec3(0, 1, 0), Vec3(4, 1, 20), &train->transform());  // top at y = 1.5
    Player(Vec3(0, 1.6f, 0));
    cc->moveWithGround = true;
    world.Seconds(0.5f);
    ASSERT_TRUE(cc->isGrounded());
    // The offset is measured only after landing, because the train already moves away during the
    // short drop onto the deck. In the next 2 s it travels 12 units, far more than the 0.15
    // tolerance.
    const float offset = Feet().z - train->transform().position().z;
    world.Seconds(2.f);
    EXPECT_NEAR(Feet().z - train->transform().position().z, offset, 0.15f) << "rides with the deck";
    EXPECT_NEAR(Feet().y, 1.5f, 0.03f);

    cc->moveWithGround = false;
    const float before = Feet().z;
    // The train slides on by 3 units, but the 20-long deck stays underneath, so the controller is
    // still standing and not merely falling.
    world.Seconds(0.5f);
    EXPECT_NEAR(Feet().z, before, 0.01f) << "left behind without moveWithGround";
}

TEST_F(ControllerFixture, ControllerUnderTheTrainIsNotCarriedTwice) {
    auto* train = world.scene().CreateObject("Train");
    train->AddComponent<Mover>()->velocity = Vec3(0, 0, 6);
    Box("Deck", Vec3(0, 1, 0), Vec3(4, 1, 20), &train->transform());
    Player(Vec3(0, 1.6f, 0));
    cc->moveWithGround = true;
    world.Seconds(0.5f);
    // The parent's motion now moves the controller by itself. Adding the ground's motion on top
    // would make it drift ahead by about 12 units in 2 s. The offset is read after re-parenting so
    // that it describes the new arrangement.
    cc->transform().SetParent(&train->transform());  // as after leaving a turret's seat
    const float offset = Feet().z - train->transform().position().z;
    world.Seconds(2.f);
    EXPECT_NEAR(Feet().z - train->transform().position().z, offset, 0.15f);
}

TEST_F(ControllerFixture, TriggersHearTheControllerButDoNotBlockIt) {
    struct Probe : Component {
        int enters = 0;
        void OnTriggerEnter(Collider&) override { ++enters; }
    };
    Box("Ground", Vec3(0, -0.5f, 0), Vec3(40, 1, 40));
    BoxCollider* zone = Box("Zone", Vec3(0, 1.1f, 4), Vec3(2, 2, 2));  // clear of the ground
    zone->SetTrigger(true);
    auto* probe = zone->gameObject()->AddComponent<Probe>();
    Player(Vec3(0, 0, 0));
    world.Frames(5);
    walker->velocity = Vec3(0, 0, 4);
    // Six units at this speed take the controller right through the zone, which spans z = 3 to 5,
    // and out again. The whole passage must count as a single enter.
    world.Seconds(1.5f);
    EXPECT_GT(Feet().z, 5.5f);
    EXPECT_EQ(probe->enters, 1);
}
