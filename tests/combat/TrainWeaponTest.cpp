/*
 * Checks how a train turret paces its fire, turns and shoots for a seated mechanic, serves the
 * player through a crosshair, and lets its user go when it dies. TurretWorld builds the turret on
 * a carriage, with a recording module in place of real projectiles, so shots are read back as
 * times, target points and damage. Its Finish step must run after the services and signal handlers
 * exist: it collects services, loads the scene, then initializes the turret. Worlds that need more
 * objects first pass false to the constructor and call Finish themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "characters/player/PlayerController.h"
#include "combat/GlobalDamageableTrigger.h"
#include "combat/HealthBar.h"
#include "combat/HealthManager.h"
#include "combat/IAimingGUI.h"
#include "combat/TrainWeapon.h"
#include "combat/TrainWeaponConfig.h"
#include "combat/TurretMechanicAim.h"
#include "combat/WeaponShooting.h"
#include "core/GameBootstrapper.h"
#include "core/IGameService.h"
#include "core/ServiceLocator.h"
#include "core/Signal.h"
#include "core/SubSignal.h"
#include "core/signals/InteractData.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/camera/Camera.h"
#include "platform/input/InputDevices.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/SphereCollider.h"
#include "props/GCPlayerTriggerEvent.h"
#include "support/TestWorld.h"
#include "util/View.h"

namespace {
// Records the shots instead of launching projectiles.
struct RecordingModule : WeaponShooting {
    std::vector<float> shotTimes;
    std::vector<Vec3> targets;
    // Ignores the direction and notes the time of the call, so the gaps between entries are the
    // gaps between shots. No damage reaches the target; enemies in these tests lose health only
    // when a test takes it.
    void Shoot(Vec3, Vec3 finalPosition, float damage) override {
        shotTimes.push_back(Time::time());
        targets.push_back(finalPosition);
        lastDamage = damage;
    }
    float lastDamage = 0;
};

struct FakeUser : Component, IWeaponInteractable {
    // One list for all three callbacks, so a test can compare their order as well as their number.
    std::vector<std::string> calls;
    ::Transform& Transform() override { return transform(); }
    void OnWeaponDestroy() override { calls.push_back("destroy"); }
    void StartTrainWeaponInteract() override { calls.push_back("start"); }
    void EndTrainWeaponInteract() override { calls.push_back("end"); }
};

TrainWeaponConfig Config() {
    TrainWeaponConfig c;
    c._health = 50;
    c._gunnerDamage = 2.5f;
    // The columns are level, damage, fire delay and price. Level 0 gives damage 2 every half
    // second, level 1 gives damage 4 every quarter second.
    c.Levels = {{0, 2, 0.5f, 0}, {1, 4, 0.25f, 100}};
    return c;
}

// A turret on a carriage with a finder volume around it, and enemies to place.
struct TurretWorld {
    TestWorld w;
    std::shared_ptr<TrainWeaponConfig> config = std::make_shared<TrainWeaponConfig>(Config());
    TrainWeapon* turret;
    RecordingModule* module;
    FakeUser* mechanic;
    GameObject* carriage;
    // Pass false when a derived world still has objects to add; Finish must then be called before
    // the turret is used.
    explicit TurretWorld(bool load = true) {
        w.scene().CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
        GameObject* volume = w.scene().CreateObject("Finder");
        auto* box = volume->AddComponent<BoxCollider>();
        // A cube of 200 around the origin reaches 100 units each way, so every enemy placed in
        // these tests is inside it and range is decided by the turret.
        box->SetSize(Vec3(200.f));
        box->SetTrigger(true);
        volume->AddComponent<GlobalDamageableTrigger>();
        carriage = w.scene().CreateObject("Carriage");
        GameObject* go = w.scene().CreateObject("Turret", &carriage->transform());
        go->AddComponent<HealthManager>();
        GameObject* head = w.scene().CreateObject("Head", &go->transform());
        // Head and seat are siblings, so turning the head does not swing the seated user around.
        GameObject* seat = w.scene().CreateObject("Seat", &go->transform());
        module = head->AddComponent<RecordingModule>();
        turret = go->AddComponent<TrainWeapon>();
        turret->_config = config;
        turret->_shootingModule = module;
        turret->_horizontalHandler = &head->transform();
        turret->MechanicPlace = &seat->transform();
        // Damage and rate of fire are saved under separate names, which lets one be upgraded
        // without the other.
        turret->_damageLevelData.SavableName = SavableName::TrainWeapon_Damage;
        turret->_fireRateLevelData.SavableName = SavableName::TrainWeapon_FireRate;
        mechanic = w.scene().CreateObject("Mechanic")->AddComponent<FakeUser>();
        if (load) Finish();
    }
    void Finish() {
        // The order matters: services are gathered first, so that they can be found while the
        // scene loads, and the turret is initialized last, once its scene is loaded. A service
        // added later is not picked up by this call.
        w.scene().FindFirst<GameBootstrapper>()->FindAllServices();
        w.Load();
        turret->Initialize();
    }
    // Makes a live enemy with 10 health but sets no layer. A test that depends on the Enemy layer
    // has to set it on the returned body.
    HealthManager* Enemy(Vec3 at) {
        GameObject* go = w.scene().CreateObject("Zombie");
        go->transform().SetPosition(at);
        go->AddComponent<SphereCollider>()->SetRadius(0.4f);
        auto* h = go->AddComponent<HealthManager>();
        h->_damageableType = DamageableType::Enemy;
        h->SetHealth(10);
        return h;
    }
};
}  // namespace

TEST(TrainWeapon, FireIsHeldBackUntilMoreThanTheDelayHasPassed) {
    TurretWorld t;
    t.w.Frame();
    EXPECT_FLOAT_EQ(t.turret->Damage, 2.f);
    EXPECT_FLOAT_EQ(t.turret->FireDelay, 0.5f);
    for (int i = 0; i < 90; ++i) {  // 1.5 s of holding the trigger
        t.turret->Fire(Vec3(1, 0, 5));
        t.w.Frame();
    }
    // At least two shots are needed, otherwise the loop below compares nothing and the test would
    // pass without checking the delay.
    ASSERT_GE(t.module->shotTimes.size(), 2u);
    for (size_t i = 1; i < t.module->shotTimes.size(); ++i)
        EXPECT_GT(t.module->shotTimes[i] - t.module->shotTimes[i - 1], 0.5f - 1e-4f);
    // With more than 0.5 s between shots, 1.5 s has room for three at most: one at the start, one
    // after 0.5 s and one after 1.0 s.
    EXPECT_LE(t.module->shotTimes.size(), 3u);
    EXPECT_FLOAT_EQ(t.module->lastDamage, 2.f);
}

TEST(TrainWeapon, MechanicTurnsToTheNearestEnemyAndFiresOnlyWhenAligned) {
    TurretWorld t;
    // The range is set by hand to 30, so the enemy 40 units behind is ignored and the one 10 units
    // to the side is the only candidate.
    t.turret->Range = 30;
    t.Enemy({0, 0, -40});  // out of range
    HealthManager* near = t.Enemy({10, 0, 0});
    t.turret->OnStartBotInteract(*t.mechanic);
    EXPECT_EQ(t.mechanic->calls, std::vector<std::string>{"start"});
    // The seated user becomes a child of the seat, so he travels with the turret.
    EXPECT_EQ(t.mechanic->transform().parent(), t.turret->MechanicPlace);
    t.w.Frames(2);
    // The head still faces +z, 90 degrees off: no shot yet.
    EXPECT_TRUE(t.module->shotTimes.empty());
    // One second of frames is enough for the smoothed turn to bring the head into line and for
    // shots to follow.
    t.w.Frames(60);
    ASSERT_FALSE(t.module->shotTimes.empty());
    EXPECT_NEAR(t.module->targets.back().x, near->AimPosition().x, 1e-3f);
    // A forward x above 0.9 means the head is within about 26 degrees of +x, where the enemy
    // stands.
    EXPECT_GT(t.turret->_horizontalHandler->forward().x, 0.9f);
    // A dead target is dropped: no more shots while nothing else is in range.
    near->TakeDamage(100, Vec3(0));
    // The count is taken after the kill, so a single extra shot at the dead target makes the
    // comparison fail.
    const size_t shots = t.module->shotTimes.size();
    t.w.Frames(60);
    EXPECT_EQ(t.module->shotTimes.size(), shots);
}

TEST(TurretMechanicAim, FiresOnlyWithinTwentyDegreesAfterTheTurn) {
    struct Case {
        float degreesOff;  // of the target from the head's forward (+z), before the turn
        float factor;      // of the smoothed turn
        bool fires;
    };
    // With factor 0 the head does not move, so the given angle itself is judged: 19.5 passes and
    // 25 does not, to either side. At 90 degrees a factor of 0.5 leaves about 45, still too far,
    // while 0.9 leaves about 9. Factor 1 completes the turn even from 170.
    const Case cases[] = {
        {15.f, 0.f, true}, {19.5f, 0.f, true}, {25.f, 0.f, false}, {-25.f, 0.f, false},
        {90.f, 0.f, false}, {90.f, 0.5f, false}, {90.f, 0.9f, true}, {170.f, 1.f, true},
    };
    for (const Case& c : cases) {
        TestWorld w;
        Transform& head = w.scene().CreateObject("Head")->transform();
        head.SetPosition(Vec3(0, 1, 0));
        const float r = glm::radians(c.degreesOff);
        // Zero degrees is +z and 90 degrees is +x, ten units away. The aim point has the head's
        // own height of 1, so only the sideways angle matters.
        const Vec3 aim(10.f * std::sin(r), 1.f, 10.f * std::cos(r));
        EXPECT_EQ(TurretMechanicAim::TurnTowards(head, aim, c.factor), c.fires)
            << c.degreesOff << " degrees off, factor " << c.factor;
    }
    // A target right at the head has no direction: nothing to miss.
    TestWorld w;
    Transform& head = w.scene().CreateObject("Head")->transform();
    // The direction has length zero and the factor is 0, so the answer must come from a special
    // case and not from normalizing.
    EXPECT_TRUE(TurretMechanicAim::TurnTowards(head, head.position(), 0.f));
}

TEST(TrainWeapon, DestructionThrowsTheUserOffAndHidesTheTurret) {
    TurretWorld t;
    t.turret->OnStartBotInteract(*t.mechanic);
    t.w.Frame();
    // Damage 100 exceeds the configured 50 health, so a single hit destroys the turret.
    t.turret->Health()->TakeDamage(100, Vec3(0));
    // The user hears of the destruction first and is released after it; code in the callbacks may
    // rely on that order.
    EXPECT_EQ(t.mechanic->calls, (std::vector<std::string>{"start", "destroy", "end"}));
    EXPECT_TRUE(t.turret->IsFree());
    // He is moved up to the carriage because the turret's object goes inactive, and a child left
    // under it would be hidden along with it.
    EXPECT_EQ(t.mechanic->transform().parent(), &t.carriage->transform());
    EXPECT_FALSE(t.turret->gameObject()->activeSelf());
}

TEST(TrainWeapon, AUserDestroyedInTheSeatLeavesTheTurretFreeForTheNext) {
    TurretWorld t;
    t.Enemy({10, 0, 0});
    t.turret->OnStartBotInteract(*t.mechanic);
    t.w.Frame();
    // The mechanic is destroyed without ending the interaction, so the turret has to notice by
    // itself that its user is gone. The frames after this give it the chance to do so before the
    // checks.
    t.w.scene().Destroy(t.mechanic->gameObject());
    t.w.Frames(2);
    EXPECT_TRUE(t.turret->IsFree());
    EXPECT_EQ(t.turret->User(), nullptr);

    auto* next = t.w.scene().CreateObject("Mechanic2")->AddComponent<FakeUser>();
    t.turret->OnStartBotInteract(*next);
    EXPECT_EQ(t.turret->User(), next);
    // The enemy placed at the start is still alive, so the new mechanic has a target; shots prove
    // that the seat works again and is not just marked free.
    t.w.Frames(60);
    EXPECT_FALSE(t.module->shotTimes.empty());
}

TEST(TrainWeapon, UpgradeLevelsAreReadFromTheSavedTracks) {
    TurretWorld t;
    // Setting the saved value does not change the stats yet; OnUpdateStats reads the tracks again.
    t.turret->_damageLevelData.SetValue(1);
    t.turret->OnUpdateStats();
    EXPECT_FLOAT_EQ(t.turret->Damage, 4.f);
    EXPECT_FLOAT_EQ(t.turret->FireDelay, 0.5f) << "the rate-of-fire track is separate";
    // The table has two rows, so level 7 is read as row 1 with its delay of 0.25.
    t.turret->_fireRateLevelData.SetValue(7);  // above the table: the last row
    t.turret->OnUpdateStats();
    EXPECT_FLOAT_EQ(t.turret->FireDelay, 0.25f);
}

namespace {
// What the HUD would show: the interaction offers, and a crosshair held at a fixed screen point.
struct InteractRecorder : Component, SubSignal {
    // Keeps the offers in order of arrival, so the last entry is what the player would see now.
    std::vector<InteractData> offers;
    void DeclareSignals(SignalHandlers& h) override { h.On(this, &InteractRecorder::OnSet); }
    void OnSet(const InteractData& d) { offers.push_back(d); }
};
struct FixedCrosshair : Component, IAimingGUI, IGameService {
    Vec3 screen{300.f, 500.f, 0.f};
    bool shown = false;
    void Enable() override { shown = true; }
    void Disable() override { shown = false; }
    Vec3 ScreenPosition() const override { return screen; }
    // Registers under the interface type, since that is the type the turret's code can ask for
    // without knowing this class.
    void Register() override { ServiceLocator::Current()->Register<IAimingGUI>(this); }
};

}  // namespace

TEST(TrainWeaponSeat, ThePlayerTakesTheTurretAimsFiresAndIsThrownOffWhenItDies) {
    // Built before the turret world loads, so the bootstrap finds the services and handlers.
    struct World : TurretWorld {
        InteractRecorder* hud = nullptr;
        FixedCrosshair* crosshair = nullptr;
        PlayerController* player = nullptr;
        GCPlayerTriggerEvent* zone = nullptr;
        View* bar = nullptr;
        // Holds back the load until the HUD, the crosshair, the camera, the seat zone and the
        // player are in the scene; Finish at the end of this constructor then loads them all
        // together.
        World() : TurretWorld(false) {
            GameObject* b = w.scene().CreateObject("HealthBar", &turret->transform());
            bar = b->AddComponent<View>();
            auto* healthBar = b->AddComponent<HealthBar>();
            healthBar->_view = bar;
            healthBar->_disable = true;
            hud = w.scene().CreateObject("Hud")->AddComponent<InteractRecorder>();
            crosshair = w.scene().CreateObject("Aiming")->AddComponent<FixedCrosshair>();
            GameObject* cam = w.scene().CreateObject("MainCamera");
            cam->SetTag("MainCamera");
            // The camera stands high and looks down towards the ground behind the turret, so the
            // ray through the fixed crosshair meets the ground.
            cam->transform().SetPosition({0, 12, 10});
            cam->transform().LookAt(Vec3(0, 0, -10));
            cam->AddComponent<Camera>();
            GameObject* z = w.scene().CreateObject("SeatZone", &turret->transform());
            auto* box = z->AddComponent<BoxCollider>();
            // The zone reaches 1.5 units from the turret in x and z. The player starts at x = 10,
            // outside it, and is later moved to (0.5, 0, 0.5), inside, so that an entry really
            // takes place.
            box->SetSize({3, 2, 3});
            box->SetTrigger(true);
            z->SetLayer(LayerMask::NameToLayer("Zone"));
            zone = z->AddComponent<GCPlayerTriggerEvent>();
            turret->_playerTrigger = zone;
            GameObject* p = w.scene().CreateObject("Player");
            p->SetLayer(LayerMask::NameToLayer("Player"));
            p->transform().SetPosition({10, 0, 0});
            p->AddComponent<CapsuleCollider>();
            p->AddComponent<HealthManager>();
            player = p->AddComponent<PlayerController>();
            Finish();
        }
    } t;
    t.w.Frames(2);
    t.player->transform().SetPosition({0.5f, 0, 0.5f});
    t.w.Frames(2);
    ASSERT_FALSE(t.hud->offers.empty());
    InteractData take = t.hud->offers.back();
    ASSERT_TRUE(take.Enable);
    EXPECT_EQ(take.ButtonSprite, t.config->StartInteractIcon());
    take.OnClick();
    EXPECT_EQ(t.turret->User(), t.player);
    EXPECT_FALSE(t.player->CanMove);
    EXPECT_TRUE(t.crosshair->shown);
    // Taking the seat replaces the offer to start with one to stop, and clicking that one is how
    // the player gets off below.
    EXPECT_EQ(t.hud->offers.back().ButtonSprite, t.config->StopInteractIcon());

    // Holding Interact fires at the ground point under the crosshair, harder than a mechanic would.
    InputDevices::Current().keyboard.SetKey(Key::Space, true);
    t.w.Frames(40);
    // The keyboard is shared by the whole process, so the key is released again; left down, it
    // would keep the turret firing here and could leak into other tests.
    InputDevices::Current().keyboard.SetKey(Key::Space, false);
    ASSERT_FALSE(t.module->targets.empty());
    // A seated player multiplies the damage by the configured gunner factor: 2 * 2.5 = 5.
    EXPECT_FLOAT_EQ(t.module->lastDamage, t.turret->Damage * 2.5f);
    const Vec3 aim = t.turret->GetWorldPosition(t.crosshair->screen);
    EXPECT_NEAR(t.module->targets.back().y, 0.f, 1e-3f);
    EXPECT_NEAR(glm::distance(t.module->targets.back(), aim), 0.f, 1e-3f);
    const Vec3 facing = t.turret->_horizontalHandler->forward();
    // Height is dropped from both vectors, so the check concerns yaw alone. A dot product above
    // 0.99 allows about 8 degrees.
    const Vec3 toAim = glm::normalize(Vec3(aim.x, 0, aim.z) - Vec3(0, 0, 0));
    EXPECT_GT(glm::dot(Vec3(facing.x, 0, facing.z), toAim), 0.99f) << "the head yaws to the aim point";

    // His own turret's bar would float in front of the turret camera: it stays hidden while he is seated
    // and is back when he gets off.
    t.turret->Health()->TakeDamage(5, Vec3(0));
    // The health update is called by hand, so the bar reacts to the damage without a whole frame
    // passing.
    t.turret->Health()->GlobalUpdate(t.w.dt());
    EXPECT_FALSE(t.bar->IsActive());
    t.hud->offers.back().OnClick();
    EXPECT_TRUE(t.turret->IsFree());
    EXPECT_TRUE(t.bar->IsActive());
    // The player had got off, so the latest offer was again the one to take the seat. He must be
    // seated for the destruction that follows.
    t.hud->offers.back().OnClick();
    EXPECT_FALSE(t.bar->IsActive());

    // The turret dies under the player: control comes back and no new offer follows.
    t.turret->Health()->TakeDamage(1000, Vec3(0));
    EXPECT_TRUE(t.turret->IsFree());
    EXPECT_TRUE(t.player->CanMove);
    // As with a mechanic, he ends up on the carriage and not under the hidden turret.
    EXPECT_EQ(t.player->transform().parent(), &t.carriage->transform());
    EXPECT_FALSE(t.crosshair->shown);
    EXPECT_FALSE(t.hud->offers.back().Enable);
}

TEST(TrainWeaponSeat, AimAboveTheHorizonFallsBackToTheOrigin) {
    TurretWorld t;
    GameObject* cam = t.w.scene().CreateObject("MainCamera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 2, 0});
    cam->AddComponent<Camera>();  // looks along +z, level with the horizon
    t.w.Frame();
    // Screen y grows upwards, so 0.9 of the height lies above the horizon of a level camera. That
    // ray climbs and never meets the ground plane, hence the fixed answer of zero. At 0.1 it
    // slopes down and lands ahead of the camera.
    EXPECT_EQ(t.turret->GetWorldPosition({Camera::screenWidth() * 0.5f, Camera::screenHeight() * 0.9f, 0}), Vec3(0));
    const Vec3 below = t.turret->GetWorldPosition({Camera::screenWidth() * 0.5f, Camera::screenHeight() * 0.1f, 0});
    EXPECT_NEAR(below.y, 0.f, 1e-4f);
    EXPECT_GT(below.z, 0.f);
}

// A boarder on the deck stands well above the ground: a crosshair over his body aims at him, where a
// ground aim would pass under him; a crosshair past every enemy, or over a dead one, aims at the ground.
TEST(TrainWeaponSeat, TheCrosshairOverAnEnemyAimsAtHisBody) {
    TurretWorld t;
    GameObject* cam = t.w.scene().CreateObject("MainCamera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 5, 6});
    cam->transform().LookAt(Vec3(0, 0, -10));
    Camera* camera = cam->AddComponent<Camera>();
    HealthManager* boarder = t.Enemy({1.5f, 2.2f, 0.5f});
    boarder->gameObject()->SetLayer(LayerMask::NameToLayer("Enemy"));
    HealthManager* onTheGround = t.Enemy({0.f, 0.f, 0.5f});  // not on the Enemy layer: not aimed at
    t.w.Frame();
    // Projecting his aim position to the screen gives a crosshair point that lies exactly over
    // him, whatever the screen size.
    const Vec3 overBoarder = camera->WorldToScreenPoint(boarder->AimPosition());
    const Vec3 aim = t.turret->AimPoint(overBoarder);
    EXPECT_NEAR(glm::distance(aim, boarder->AimPosition()), 0.f, 1e-3f);
    const Vec3 ground = t.turret->GetWorldPosition(overBoarder);
    EXPECT_GT(glm::distance(ground, boarder->AimPosition()), 2.f) << "the ground aim lies far beyond him";

    // A quarter of the screen height further up, the crosshair clears his body, so the answer must
    // equal the ground aim exactly.
    const Vec3 beside = overBoarder + Vec3(0.f, 0.25f * static_cast<float>(Camera::screenHeight()), 0.f);
    EXPECT_EQ(t.turret->AimPoint(beside), t.turret->GetWorldPosition(beside));
    const Vec3 overOther = camera->WorldToScreenPoint(onTheGround->AimPosition());
    EXPECT_EQ(t.turret->AimPoint(overOther), t.turret->GetWorldPosition(overOther));

    boarder->TakeDamage(1000, Vec3(0));
    t.w.Frame();
    // The same screen point that found him alive is used again, so his death is the one thing that
    // can change the result.
    EXPECT_EQ(t.turret->AimPoint(overBoarder), t.turret->GetWorldPosition(overBoarder)) << "a dead one is not aimed at";
}
