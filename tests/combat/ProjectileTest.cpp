/*
 * Fires each of the three projectile kinds through its shooting module in a small simulated scene
 * and checks who is hurt, when, and whether the projectile returns to the pool. A ShootingWorld
 * holds the prefabs, the gun and the bootstrap objects; a test adds a module and some bodies,
 * calls Shoot, then steps frames so that the flight runs. Shoot takes a direction, a target point
 * and a damage amount. Results are read from the bodies' health, the projectile's own state and
 * CorePool's idle count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "combat/ElectricProjectile.h"
#include "combat/ElectricShootingModule.h"
#include "combat/HealthManager.h"
#include "combat/LinearProjectile.h"
#include "combat/LinearShootingModule.h"
#include "combat/ParabolaProjectile.h"
#include "combat/ParabolaShootingModule.h"
#include "core/CorePool.h"
#include "core/GameBootstrapper.h"
#include "core/Updater.h"
#include "platform/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace {
// Ticks the frame updater as the level's GameManager does.
struct UpdaterTicker : Component {
    // The shared Updater is static, so Awake clears it: entries left by an earlier test's world
    // must not be ticked in this one.
    int ExecutionOrder() const override { return -100; }
    void Awake() override { Updater::Clear(); }
    void Update() override { Updater::Tick(); }
};

template <class P>
Prefab ProjectileTemplate(const char* name) {
    // The lambda copies the pointer, not the text, so the name must outlive the prefab. The string
    // literals passed in this document do.
    return Prefab{name, [name](Scene& scene) {
                      GameObject* go = scene.CreateObject(name);
                      go->AddComponent<P>();
                      return go;
                  }};
}

struct ShootingWorld {
    TestWorld w;
    // The prefabs are members because modules keep their addresses and CorePool's idle counts are
    // asked for by the same objects. A temporary prefab would leave a module with a dangling
    // pointer.
    Prefab bullet = ProjectileTemplate<LinearProjectile>("Bullet");
    Prefab bolt = ProjectileTemplate<ElectricProjectile>("Bolt");
    Prefab shell = ProjectileTemplate<ParabolaProjectile>("Shell");
    GameObject* gun;
    ShootingWorld() {
        w.scene().CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
        w.scene().CreateObject("Ticker")->AddComponent<UpdaterTicker>();
        gun = w.scene().CreateObject("Gun");
        // The scene is loaded before modules and bodies exist, so what a test adds later joins a
        // scene that is already running.
        w.Load();
    }
    template <class M>
    M* Module(const Prefab& projectile) {
        auto* m = gun->AddComponent<M>();
        // Stores the address only: the prefab passed in must stay alive and in place as long as
        // the module may shoot.
        m->_projectile = &projectile;
        return m;
    }
    // Builds a target whose layer and damageable type both follow from the type argument, with the
    // tag added for enemies. Keep them in step when adding a type, since code may filter by any of
    // them; a body with mixed markings would test something else.
    HealthManager* Body(Vec3 at, DamageableType type = DamageableType::Enemy, float health = 10) {
        GameObject* go = w.scene().CreateObject(type == DamageableType::Enemy ? "Zombie" : "Soldier");
        go->transform().SetPosition(at);
        go->SetLayer(LayerMask::NameToLayer(type == DamageableType::Enemy ? "Enemy" : "Player"));
        if (type == DamageableType::Enemy) go->SetTag("Enemy");
        go->AddComponent<SphereCollider>()->SetRadius(0.5f);
        auto* h = go->AddComponent<HealthManager>();
        h->_damageableType = type;
        h->SetHealth(health);
        return h;
    }
};
}  // namespace

TEST(LinearShot, HomesOnTheEnemyTheRayHitsAndDamagesItOnce) {
    ShootingWorld s;
    auto* module = s.Module<LinearShootingModule>(s.bullet);
    HealthManager* zombie = s.Body({0, 0, 10});
    // The ray along +z meets the zombie at z = 10 before any frame has run, so the target is
    // already chosen when he moves to x = 3. Damage 4 then takes him from 10 to 6.
    module->Shoot(Vec3(0, 0, 1), Vec3(0), 4);
    // The zombie steps aside; the bullet follows it.
    zombie->transform().SetPosition({3, 0, 10});
    s.w.Frames(60);
    EXPECT_FLOAT_EQ(zombie->Health, 6.f);
    // A second stretch of frames gives a bullet that failed to stop the time to hit again, which
    // would bring the health down to 2.
    s.w.Frames(60);
    EXPECT_FLOAT_EQ(zombie->Health, 6.f) << "one hit per bullet";
    EXPECT_EQ(CorePool::Current()->IdleCount(s.bullet), 1u) << "the bullet is back in the pool";
}

TEST(LinearShot, AShotIntoAWallGoesToTheHitPointAndDealsNoDamage) {
    ShootingWorld s;
    auto* module = s.Module<LinearShootingModule>(s.bullet);
    GameObject* wall = s.w.scene().CreateObject("Wall");
    wall->transform().SetPosition({0, 0, 5});
    // The wall is centred on z = 5 and one unit deep, so its near face is at z = 4.5 and the ray
    // meets it well before the body at z = 10.
    wall->AddComponent<BoxCollider>()->SetSize({4, 4, 1});
    HealthManager* behindWall = s.Body({0, 0, 10});
    module->Shoot(Vec3(0, 0, 1), Vec3(0), 4);
    // The bullet is looked up before any frame runs, while it is in flight; the pointer is used
    // again afterwards to see that the flight ended.
    auto* bullet = s.w.scene().FindFirst<LinearProjectile>();
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->Target(), nullptr);
    s.w.Frames(60);
    EXPECT_FLOAT_EQ(behindWall->Health, 10.f);
    EXPECT_FALSE(bullet->IsFlying());
}

TEST(MortarShell, LandsAfterDistanceOverSpeedAndHurtsOnlyEnemiesInTheBlast) {
    ShootingWorld s;
    auto* module = s.Module<ParabolaShootingModule>(s.shell);
    // Distances from the landing point (0, 0, 20) are 0.5 for this body, about 1.12 for the next
    // and 4 for the one outside. The ally stands exactly on the point, so his type and not his
    // distance is what spares him.
    HealthManager* inBlast = s.Body({0, 0, 20.5f});
    HealthManager* alsoInBlast = s.Body({1, 0, 19.5f});
    HealthManager* outside = s.Body({0, 0, 24});
    HealthManager* ally = s.Body({0, 0, 20}, DamageableType::Player);
    module->Shoot(Vec3(0, 0, 1), Vec3(0, 0, 20), 30);  // 20 units at speed 2: ten seconds
    // The two waits bracket the landing: 9.8 seconds is just short of the ten, and 0.4 more brings
    // it to 10.2.
    s.w.Seconds(9.8f);
    EXPECT_FLOAT_EQ(inBlast->Health, 10.f) << "still in the air";
    s.w.Seconds(0.4f);
    // Damage 30 against health 10 ends at 0, not at -20.
    EXPECT_FLOAT_EQ(inBlast->Health, 0.f);
    EXPECT_FLOAT_EQ(alsoInBlast->Health, 0.f);
    EXPECT_FLOAT_EQ(outside->Health, 10.f);
    EXPECT_FLOAT_EQ(ally->Health, 10.f);
}

TEST(MortarShell, FacingStaysFiniteWhenAStepIsZero) {
    struct Case {
        const char* name;
        Vec3 muzzle, target;
    };
    // The first case has no horizontal movement, the second no movement at all. Normalizing such a
    // zero step would divide by zero and put NaN into the shell's rotation.
    const Case cases[] = {{"straight down", {0, 6, 0}, {0, 0, 0}}, {"at its own muzzle", {2, 0, 2}, {2, 0, 2}}};
    for (const Case& c : cases) {
        ShootingWorld s;
        auto* module = s.Module<ParabolaShootingModule>(s.shell);
        s.gun->transform().SetPosition(c.muzzle);
        module->Shoot(Vec3(0, 0, 1), c.target, 1);
        auto* shell = s.w.scene().FindFirst<ParabolaProjectile>();
        ASSERT_NE(shell, nullptr);
        for (int i = 0; i < 240; ++i) {
            // The facing is checked after each frame, not just at the end, so a bad value in a
            // single step is caught and reported with its frame number.
            s.w.Frame();
            const Vec3 f = shell->transform().forward();
            ASSERT_TRUE(std::isfinite(f.x) && std::isfinite(f.y) && std::isfinite(f.z)) << c.name << ", frame " << i;
        }
    }
}

TEST(TeslaBolt, HopsAlongTheChainEveryLaunchEvenWhenTheFirstTargetIsDead) {
    ShootingWorld s;
    auto* module = s.Module<ElectricShootingModule>(s.bolt);
    HealthManager* first = s.Body({0, 0, 10}, DamageableType::Enemy, 100);
    // The links are three units apart, a hop the bolt can make. The last enemy stands 11 units
    // beyond the chain's end and must stay untouched.
    HealthManager* chain[] = {s.Body({0, 0, 13}, DamageableType::Enemy, 100),
                              s.Body({0, 0, 16}, DamageableType::Enemy, 100),
                              s.Body({0, 0, 19}, DamageableType::Enemy, 100)};
    HealthManager* tooFar = s.Body({0, 0, 30}, DamageableType::Enemy, 100);
    // The same pooled bolt fires twice at the same enemies: both flights reach the whole chain.
    for (int shot = 1; shot <= 2; ++shot) {
        module->Shoot(Vec3(0, 0, 1), Vec3(0), 10);
        s.w.Seconds(2.f);
        for (HealthManager* h : chain) EXPECT_FLOAT_EQ(h->Health, 100.f - 10.f * shot) << "shot " << shot;
        // One idle bolt after the first shot means the second can reuse it. Still one after the
        // second shows that no extra bolt was made, so anything remembered from the first flight
        // would show up in the second.
        EXPECT_EQ(CorePool::Current()->IdleCount(s.bolt), 1u);
    }
    EXPECT_FLOAT_EQ(first->Health, 80.f);
    EXPECT_FLOAT_EQ(tooFar->Health, 100.f);
    // The first target dies just before the bolt arrives: no damage there, the chain still runs.
    module->Shoot(Vec3(0, 0, 1), Vec3(0), 10);
    // The shot has already picked its target when he dies, and no frame has run yet. He has 80
    // health left from two hits, so 1000 surely kills him.
    first->TakeDamage(1000, Vec3(0));
    s.w.Seconds(2.f);
    // Three flights at 10 damage each: 100 - 30 = 70.
    for (HealthManager* h : chain) EXPECT_FLOAT_EQ(h->Health, 70.f);
}

namespace {
struct ZapCounter : Component {
    int zaps = 0;
    // Returns whether the operation is known and counts it only when run is true, so a mere query
    // leaves the counter alone.
    bool Operation(std::string_view operation, bool run) override {
        if (operation != "Zap") return false;
        if (run) ++zaps;
        return true;
    }
};
}  // namespace

// The zap sounds for each enemy struck along the chain, and never for a bolt that strikes nothing.
TEST(TeslaBolt, ZapsOnlyOnAHit) {
    ShootingWorld s;
    auto* module = s.Module<ElectricShootingModule>(s.bolt);
    auto* counter = s.w.scene().CreateObject("Zaps")->AddComponent<ZapCounter>();
    module->Shoot(Vec3(0, 0, 1), Vec3(0, 0, 8), 10);  // nobody there: it strikes the ground
    auto* bolt = s.w.scene().FindFirst<ElectricProjectile>(true);
    ASSERT_NE(bolt, nullptr);
    // The bolt exists only once a shot has been fired, so the listener is added after Shoot but
    // before the first frame. It stays on the pooled bolt, which the second shot uses again.
    bolt->_onHit.AddCall(counter, "Zap");
    s.w.Seconds(2.f);
    EXPECT_EQ(counter->zaps, 0);
    // The enemies arrive after the first flight is over, so that shot had nobody to strike.
    s.Body({0, 0, 10}, DamageableType::Enemy, 100);
    s.Body({0, 0, 13}, DamageableType::Enemy, 100);
    module->Shoot(Vec3(0, 0, 1), Vec3(0), 10);
    s.w.Seconds(2.f);
    EXPECT_EQ(counter->zaps, 2);
}

#include "platform/render/LineRenderer.h"

namespace {
Prefab ArcBolt() {
    return Prefab{"ArcBolt", [](Scene& scene) {
                      GameObject* go = scene.CreateObject("ArcBolt");
                      auto* p = go->AddComponent<ElectricProjectile>();
                      // The line sits on a child of the bolt, so it goes inactive together with
                      // the bolt's object.
                      p->_arc = scene.CreateObject("Lightning", &go->transform())->AddComponent<LineRenderer>();
                      p->_speed = 60.f;
                      return go;
                  }};
}

// The polyline's points lie on the corners in order: each corner is one of them.
void ExpectThrough(const std::vector<Vec3>& line, const std::vector<Vec3>& corners) {
    ASSERT_GE(line.size(), corners.size());
    // The position is kept from one corner to the next, which is what enforces the order: a corner
    // lying earlier in the line than its predecessor is not found. A point counts when it is
    // within 0.6 of the corner, and after one miss all later corners fail too.
    size_t at = 0;
    for (const Vec3& c : corners) {
        while (at < line.size() && glm::distance(line[at], c) > 0.6f) ++at;
        EXPECT_LT(at, line.size()) << "misses the corner " << c.x << " " << c.y << " " << c.z;
    }
}
}  // namespace

// The arc is drawn from the coil to each enemy struck, in order, and stays a moment after the flight.
TEST(TeslaBolt, TheArcRunsFromTheCoilThroughEveryEnemyStruckAndFades) {
    ShootingWorld s;
    const Prefab prefab = ArcBolt();
    auto* module = s.Module<ElectricShootingModule>(prefab);
    s.gun->transform().SetPosition({0, 2, 0});
    s.Body({0, 0, 10}, DamageableType::Enemy, 100);
    s.Body({0, 0, 13}, DamageableType::Enemy, 100);
    module->Shoot(Vec3(0, -0.2f, 1), Vec3(0), 10);
    auto* bolt = s.w.scene().FindFirst<ElectricProjectile>(true);
    ASSERT_NE(bolt, nullptr);
    s.w.Frame();
    ASSERT_TRUE(bolt->IsFlying());
    EXPECT_EQ(bolt->_arc->positions.front(), Vec3(0, 2, 0)) << "from the coil";
    while (bolt->IsFlying()) s.w.Frame();
    // Three corners: the coil and the two enemies struck.
    ASSERT_EQ(bolt->ArcCorners().size(), 3u);
    EXPECT_TRUE(bolt->IsFading());
    EXPECT_TRUE(bolt->gameObject()->activeSelf()) << "the arc stays a moment";
    ExpectThrough(bolt->_arc->positions, {Vec3(0, 2, 0), Vec3(0, 0, 10), Vec3(0, 0, 13)});
    s.gun->transform().SetPosition({0, 2, 1});  // the train moves on: the arc still leaves the coil
    s.w.Frame();
    EXPECT_EQ(bolt->_arc->positions.front(), Vec3(0, 2, 1));
    EXPECT_LT(glm::distance(bolt->_arc->positions.back(), Vec3(0, 0, 13)), 0.5f) << "ends at the last enemy";
    // Waits slightly longer than the linger time, so the check does not depend on the exact frame
    // in which the bolt is released.
    s.w.Seconds(bolt->_arcLinger + 0.05f);
    EXPECT_FALSE(bolt->gameObject()->activeSelf());
    EXPECT_EQ(CorePool::Current()->IdleCount(prefab), 1u);

    // A bolt that strikes nothing is drawn from the coil to where it ends.
    module->Shoot(Vec3(1, 0, 0), Vec3(0), 10);
    s.w.Seconds(2.f);
    // The coil is the single corner here; the point where the bolt ends is not counted as one.
    EXPECT_EQ(bolt->ArcCorners().size(), 1u);
    EXPECT_EQ(CorePool::Current()->IdleCount(prefab), 1u);
}
