/*
 * Runs raycasts, overlaps and sphere checks against small scenes of colliders and compares what
 * they find with positions worked out by hand. Each test places its objects through the fixture,
 * calls Load or Frame on the world, then queries through the static Physics functions or a single
 * collider. Several tests then move, reparent, resize or switch off objects and query again
 * without another frame, so the queries themselves have to pick up pending changes. The expected
 * distances rest on the default shapes: a box with sides of 1 and a sphere of radius 0.5.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CollisionWorld.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace {
// GoogleTest builds a new fixture for each test, so every test starts with its own world and the
// creation order that decides ties and list order starts over.
struct QueryFixture : ::testing::Test {
    TestWorld world;

    // The position is in world space even with a parent: "Late" is added at z = 40 under a parent
    // already at 40 and is found at 40, not 80. Position and layer are set before the collider is
    // added, so the component starts out on an object that is already in place.
    template <class T>
    T* Add(const std::string& name, Vec3 at, int layer = 0, Transform* parent = nullptr) {
        auto* go = world.scene().CreateObject(name, parent);
        go->transform().SetPosition(at);
        go->SetLayer(layer);
        return go->AddComponent<T>();
    }
    // Keeps the order of the query result, so comparing the names also checks the order.
    std::vector<std::string> Names(const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->gameObject()->name());
        return out;
    }
};
}  // namespace

TEST_F(QueryFixture, RaycastReturnsTheNearestHitOnTheMaskedLayers) {
    Add<BoxCollider>("Far", Vec3(0, 0, 15), 1);
    Add<BoxCollider>("Near", Vec3(0, 0, 5), 2);
    Add<SphereCollider>("Middle", Vec3(0, 0, 10), 3);
    world.Load();
    struct Case {
        LayerMask mask;
        float maxDistance;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    // Each distance is the centre minus a half size of 0.5: the box at 5 is met at 4.5, the sphere
    // at 10 at 9.5, the box at 15 at 14.5. A limit of 4 therefore stops short of the nearest face.
    const Case cases[] = {
        {LayerMask::Everything(), 100.f, "Near", 4.5f},
        {LayerMask::Layer(1) | LayerMask::Layer(3), 100.f, "Middle", 9.5f},
        {LayerMask::Layer(1), 100.f, "Far", 14.5f},
        {LayerMask::Everything(), 4.f, nullptr, 0.f},
        {LayerMask::Nothing(), 100.f, nullptr, 0.f},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool got = Physics::Raycast(Vec3(0, 0, 0), Vec3(0, 0, 1), hit, c.maxDistance, c.mask);
        ASSERT_EQ(got, c.expected != nullptr) << c.mask.value;
        // Without a hit there is no collider to look at, so the checks below would dereference an
        // unset result.
        if (!got) continue;
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // The ray starts at the origin and runs along +z with unit length, so the z of the hit
        // point equals the distance.
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
    }
}

// The ray starts inside "Around", which is not reported in either cast. By default the trigger is
// skipped too, leaving "Target"; with Collide the trigger's front face at 3 - 0.5 = 2.5 comes
// first.
TEST_F(QueryFixture, RayFromInsideAColliderAndTriggersPassThrough) {
    Add<BoxCollider>("Around", Vec3(0));
    auto* zone = Add<BoxCollider>("Zone", Vec3(0, 0, 3));
    zone->SetTrigger(true);
    Add<SphereCollider>("Target", Vec3(0, 0, 6));
    world.Load();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Target");
    ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit, 100.f, LayerMask::Everything(),
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Zone");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
}

// The boxes span x from -0.75 to 0.25 and from -0.25 to 0.75, so the ray at x = 0 meets both front
// faces at z = 4.5. Creation order has to settle the tie.
TEST_F(QueryFixture, EqualDistanceHitsGoToTheOlderCollider) {
    Add<BoxCollider>("Older", Vec3(-0.25f, 0, 5));
    Add<BoxCollider>("Newer", Vec3(0.25f, 0, 5));
    world.Load();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Older");
}

TEST_F(QueryFixture, RayAgainstOneColliderIgnoresEverythingElse) {
    Add<BoxCollider>("Wall", Vec3(0, 0, 3));
    auto* button = Add<SphereCollider>("Button", Vec3(0, 0, 8));
    button->SetTrigger(true);
    world.Load();
    RaycastHit hit;
    // The wall stands in front and the button is a trigger, yet the button is hit: a cast on one
    // collider tests that shape alone, with no trigger filter. Its surface is at 8 - 0.5 = 7.5,
    // which is why a limit of 7 misses below.
    ASSERT_TRUE(button->Raycast(Ray(Vec3(0), Vec3(0, 0, 1)), hit, 10000.f));
    EXPECT_EQ(hit.collider, button);
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    EXPECT_FALSE(button->Raycast(Ray(Vec3(0), Vec3(1, 0, 0)), hit, 10000.f));
    EXPECT_FALSE(button->Raycast(Ray(Vec3(0), Vec3(0, 0, 1)), hit, 7.f)) << "beyond the max distance";
}

TEST_F(QueryFixture, OverlapsListCollidersInCreationOrder) {
    // Creation order is Third, First, Second, which matches neither the alphabet nor the distance
    // from the origin, so sorting by either would fail the comparisons.
    Add<SphereCollider>("Third", Vec3(2, 0, 0), 9);
    Add<BoxCollider>("First", Vec3(0.5f, 0, 0), 9);
    Add<CapsuleCollider>("Second", Vec3(-2, 0, 0), 9);
    Add<SphereCollider>("OtherLayer", Vec3(0), 8);
    Add<SphereCollider>("TooFar", Vec3(0, 0, 4.1f), 9);
    auto* trigger = Add<SphereCollider>("Trigger", Vec3(0), 9);
    trigger->SetTrigger(true);
    world.Load();
    const LayerMask enemy = LayerMask::Layer(9);
    EXPECT_EQ(Names(Physics::OverlapSphere(Vec3(0), 3.f, enemy)), (std::vector<std::string>{"Third", "First", "Second"}));
    EXPECT_EQ(Names(Physics::OverlapSphere(Vec3(0), 3.f, enemy, QueryTriggerInteraction::Collide)),
              (std::vector<std::string>{"Third", "First", "Second", "Trigger"}));
    // From z = 3 a radius of 0.7 reaches 3.7, past the surface at 4.1 - 0.5 = 3.6, while 0.5
    // reaches only 3.5.
    EXPECT_TRUE(Physics::CheckSphere(Vec3(0, 0, 3), 0.7f, enemy)) << "reaches TooFar's surface at 3.6";
    EXPECT_FALSE(Physics::CheckSphere(Vec3(0, 0, 3), 0.5f, enemy));
}

TEST_F(QueryFixture, OverlapBoxHonoursItsRotation) {
    Add<SphereCollider>("OnDiagonal", Vec3(3, 0, 3));
    world.Load();
    // These are half extents, so the box reaches 5 from its centre along x. The sphere's centre is
    // about 4.24 away on the diagonal between +x and +z, where a turn of -45 degrees about y
    // points the long axis. Unrotated, the box ends at z = 0.5 and the sphere begins at 2.5.
    const Vec3 long_thin(5.f, 0.5f, 0.5f);
    EXPECT_TRUE(Physics::OverlapBox(Vec3(0), long_thin).empty());
    EXPECT_EQ(Names(Physics::OverlapBox(Vec3(0), long_thin, Math::Euler(Vec3(0, -45, 0)))),
              (std::vector<std::string>{"OnDiagonal"}));
}

TEST_F(QueryFixture, QueriesSeeTransformsMovedThisFrameAndSkipInactiveObjects) {
    auto* train = world.scene().CreateObject("Train");
    auto* deck = Add<BoxCollider>("Deck", Vec3(0), 0, &train->transform());
    deck->SetSize(Vec3(2, 1, 8));
    auto* hidden = Add<SphereCollider>("Hidden", Vec3(0, 0, 20));
    hidden->gameObject()->SetActive(false);
    world.Frame();
    train->transform().SetPosition(Vec3(0, 0, 20));  // moving the root carries the child's collider
    // No frame has run since the move, so the query must bring the collider up to date itself.
    // "Hidden" sits at the same spot but is inactive, so it is not listed.
    EXPECT_EQ(Names(Physics::OverlapSphere(Vec3(0, 0, 20), 0.5f)), (std::vector<std::string>{"Deck"}));
    EXPECT_TRUE(Physics::OverlapSphere(Vec3(0), 0.5f).empty());
    train->transform().SetLocalScale(Vec3(1, 1, 3));  // scale grows the box: 24 long now
    // Centred on 20 and 24 long, the box now ends at z = 32. With its old length of 8 it would end
    // at 24 and this sphere, starting at 30.5, would miss it.
    EXPECT_EQ(Names(Physics::OverlapSphere(Vec3(0, 0, 31), 0.5f)), (std::vector<std::string>{"Deck"}));
    hidden->gameObject()->SetActive(true);
    hidden->gameObject()->transform().SetParent(nullptr);
    // Reactivating takes effect without a frame, and "Hidden" comes second because it was created
    // second.
    EXPECT_EQ(Names(Physics::OverlapSphere(Vec3(0, 0, 20), 0.5f)), (std::vector<std::string>{"Deck", "Hidden"}));
}

TEST_F(QueryFixture, CollidersFollowTheParentChainTheyHaveNow) {
    auto* oldParent = world.scene().CreateObject("Old");
    auto* newParent = world.scene().CreateObject("New");
    auto* limb = world.scene().CreateObject("Limb", &newParent->transform());  // no collider of its own
    auto* moved = Add<SphereCollider>("Moved", Vec3(0), 0, &oldParent->transform());
    auto* empty = world.scene().CreateObject("Empty");
    world.Frame();
    // The new parent is two levels up, with a limb between that has no collider, so a move must
    // reach colliders through nodes that hold none.
    moved->transform().SetParent(&limb->transform());
    world.Frame();
    oldParent->transform().SetPosition(Vec3(0, 0, -30));  // no longer carries it
    newParent->transform().SetPosition(Vec3(0, 0, 20));   // carries it through the limb
    EXPECT_EQ(Names(Physics::OverlapSphere(Vec3(0, 0, 20), 0.5f)), (std::vector<std::string>{"Moved"}));
    EXPECT_TRUE(Physics::OverlapSphere(Vec3(0, 0, -30), 0.5f).empty());

    // A parent that moved while nothing below it had a collider, then gains one, then moves again.
    empty->transform().SetPosition(Vec3(0, 0, 40));
    world.Frame();
    Add<SphereCollider>("Late", Vec3(0, 0, 40), 0, &empty->transform());
    EXPECT_EQ(Names(Physics::OverlapSphere(Vec3(0, 0, 40), 0.5f)), (std::vector<std::string>{"Late"}));
    // The first check only shows that "Late" was placed properly; this second move shows that its
    // parent now carries it.
    empty->transform().SetPosition(Vec3(0, 0, 50));
    EXPECT_EQ(Names(Physics::OverlapSphere(Vec3(0, 0, 50), 0.5f)), (std::vector<std::string>{"Late"}));

    // Out of the world while its parent moves, back in at the parent's new place.
    moved->SetEnabled(false);
    newParent->transform().SetPosition(Vec3(0, 0, 60));
    world.Frame();
    moved->SetEnabled(true);
    // Moving once more after enabling shows that the collider follows its parent again, instead of
    // having been placed just once at 60.
    newParent->transform().SetPosition(Vec3(0, 0, 70));
    EXPECT_EQ(Names(Physics::OverlapSphere(Vec3(0, 0, 70), 0.5f)), (std::vector<std::string>{"Moved"}));
    EXPECT_TRUE(Physics::OverlapSphere(Vec3(0, 0, 60), 0.5f).empty());
}

TEST_F(QueryFixture, RayThroughACrowdHitsTheNearestShapeNotTheNearestBounds) {
    // A thin slab across the ray at 45 degrees: its bounds begin before the first sphere, its
    // surface lies behind it.
    auto* slab = Add<BoxCollider>("Slab", Vec3(-3, 0, 14));
    slab->SetSize(Vec3(0.2f, 1, 12));
    slab->transform().SetRotation(Math::Euler(Vec3(0, 45, 0)));
    for (int z = 12; z < 60; ++z) Add<SphereCollider>("S" + std::to_string(z), Vec3(0, 0, z))->SetRadius(0.4f);
    world.Load();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit, 100.f));
    EXPECT_EQ(hit.collider->gameObject()->name(), "S12");
    EXPECT_NEAR(hit.distance, 11.6f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 0, 100), Vec3(0, 0, -1), hit, 100.f));  // from the far end
    // The last sphere is centred at 59, because the loop stops before 60.
    EXPECT_EQ(hit.collider->gameObject()->name(), "S59");
    EXPECT_FALSE(Physics::Raycast(Vec3(0, 2, 0), Vec3(0, 0, 1), hit, 100.f));  // above them all
}

TEST_F(QueryFixture, ColliderShapeSettingsApply) {
    auto* capsule = Add<CapsuleCollider>("Lying", Vec3(0));
    // Direction 2 lays the capsule along z. Half of height 6 is 3, so z = 2.8 is inside, while y =
    // 2.8 is far outside its thickness.
    capsule->SetDirection(2);
    capsule->SetHeight(6.f);
    auto* ball = Add<SphereCollider>("Offset", Vec3(10, 0, 0));
    ball->SetCenter(Vec3(0, 5, 0));
    world.Load();
    EXPECT_TRUE(Physics::CheckSphere(Vec3(0, 0, 2.8f), 0.1f)) << "along its z axis";
    EXPECT_FALSE(Physics::CheckSphere(Vec3(0, 2.8f, 0), 0.1f));
    EXPECT_TRUE(Physics::CheckSphere(Vec3(10, 5, 0), 0.1f));
    EXPECT_FALSE(Physics::CheckSphere(Vec3(10, 0, 0), 0.1f));
    // Centred at y = 5, the ball now reaches down to -0.5 and covers the object's own position,
    // which the default radius did not.
    ball->SetRadius(5.5f);
    EXPECT_TRUE(Physics::CheckSphere(Vec3(10, 0, 0), 0.1f));
    // Resized while out of the world (as a pooled object is), moved back in: the new size holds.
    ball->gameObject()->SetActive(false);
    ball->SetRadius(1.f);
    ball->SetCenter(Vec3(0));
    ball->gameObject()->SetActive(true);
    // The two checks catch different leftovers: the old radius of 5.5 would still cover y = 3, and
    // the old centre at y = 5 with radius 1 would miss y = 0.9.
    EXPECT_FALSE(Physics::CheckSphere(Vec3(10, 3, 0), 0.1f));
    EXPECT_TRUE(Physics::CheckSphere(Vec3(10, 0.9f, 0), 0.1f));
    capsule->SetHeight(2.f);  // in the world, unmoved: the next query sees the shorter capsule
    EXPECT_FALSE(Physics::CheckSphere(Vec3(0, 0, 2.8f), 0.1f));
}

TEST_F(QueryFixture, NonFiniteInputIsRefusedWithoutHarm) {
    auto* ball = Add<SphereCollider>("Ball", Vec3(0));
    world.Load();
    const float nan = std::nanf("");
    ball->transform().SetPosition(Vec3(nan, 0, 0));
    EXPECT_EQ(Names(Physics::OverlapSphere(Vec3(0), 1.f)), (std::vector<std::string>{"Ball"})) << "keeps its last pose";
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "PHYSICS: Ball has a non-finite position"));
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vec3(nan, 0, -5), Vec3(0, 0, 1), hit));
    EXPECT_TRUE(Physics::OverlapSphere(Vec3(0, nan, 0), 1.f).empty());
    // A finite position is accepted again afterwards, so one bad value does not leave the collider
    // stuck at its last pose.
    ball->transform().SetPosition(Vec3(0, 0, 5));
    EXPECT_EQ(Names(Physics::OverlapSphere(Vec3(0, 0, 5), 1.f)), (std::vector<std::string>{"Ball"}));
}

TEST_F(QueryFixture, RaysSkipTheIgnoreRaycastLayerUnlessAskedFor) {
    const int ignore = LayerMask::NameToLayer("Ignore Raycast");
    // Must be an ASSERT: a missing name gives -1, which would otherwise be used as the layer of
    // "Hidden" below.
    ASSERT_GE(ignore, 0) << "the shipped physics.json names it";
    Add<BoxCollider>("Hidden", Vec3(0, 0, 3), ignore);
    Add<BoxCollider>("Wall", Vec3(0, 0, 6));
    world.Load();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Wall");
    // The default mask leaves this layer out; passing Everything explicitly puts it back, so the
    // nearer box is hit. The distance is given only because the mask comes after it.
    ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit, 100.f, LayerMask::Everything()));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Hidden");
}
