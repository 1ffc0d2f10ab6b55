/*
 * Walks a player over a train deck and checks when input moves it, how fast, which way it faces
 * and how the deck carries it. The Walk fixture aims a camera along +z and lets the player settle
 * before a test starts. Each test then sets a phase and measures the change in position over
 * simulated time. Input goes through shared devices, so a test that holds a key or stick releases
 * it at the end.
 */
#include <gtest/gtest.h>

#include "characters/player/PlayerController.h"
#include "characters/player/PlayerMovement.h"
#include "core/GameBootstrapper.h"
#include "core/GameStatesManager.h"
#include "platform/KeyValueStore.h"
#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/input/InputDevices.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "support/TestWorld.h"
#include "train/TrainController.h"

namespace {
// A player on a long deck that belongs to a train, with the camera looking down the route.
struct Walk {
    TestWorld w;
    GameObject* player;
    PlayerController* controller;
    TrainController* train;
    Animator* animator;
    Walk() {
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        w.scene().CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
        auto* cam = w.scene().CreateObject("Camera");
        cam->SetTag("MainCamera");
        // The camera sits behind and above the origin, so its view flattened to the ground points
        // along +z, with +x to its right. The expected walking directions depend on this
        // placement.
        cam->transform().SetPosition({0, 10, -10});
        cam->transform().LookAt(Vec3(0, 0, 0));
        cam->AddComponent<Camera>();
        auto* trainGo = w.scene().CreateObject("Train");
        train = trainGo->AddComponent<TrainController>();
        auto* deck = w.scene().CreateObject("Deck", &trainGo->transform());
        // The deck is 1 high and centred at -0.5, which puts its top at y = 0. It is a child of
        // the train and so moves with it.
        deck->transform().SetLocalPosition({0, -0.5f, 0});
        deck->AddComponent<BoxCollider>()->SetSize({40, 1, 400});
        player = w.scene().CreateObject("Player");
        player->transform().SetPosition({0, 1.05f, 0});
        player->AddComponent<CharacterController>();
        animator = player->AddComponent<Animator>();
        animator->controller = "player";
        controller = player->AddComponent<PlayerController>();
        player->AddComponent<PlayerMovement>();
        w.Frames(10);  // settle on the deck
    }
    Vec3 Pos() const { return player->transform().position(); }
};
}  // namespace

TEST(PlayerMovement, StandsStillUntilTheUpgradePhaseAndInTheEndPhases) {
    Walk t;
    // W stays down across all the phases below, so a change in movement comes from the phase and
    // not from the input.
    InputDevices::Current().keyboard.SetKey(Key::W, true);
    const Vec3 before = t.Pos();
    t.w.Seconds(0.5f);
    EXPECT_NEAR(glm::distance(t.Pos(), before), 0.f, 1e-4f);
    GameStatesManager::Current()->StartState(GameProgressionState::Upgrade);
    t.w.Seconds(1.f);
    EXPECT_GT(t.Pos().z - before.z, 4.f);  // camera looks along +z: W walks towards +z
    EXPECT_NEAR(t.Pos().x, before.x, 1e-3f);
    GameStatesManager::Current()->StartState(GameProgressionState::Win);
    const Vec3 stopped = t.Pos();
    t.w.Seconds(0.5f);
    EXPECT_NEAR(glm::distance(t.Pos(), stopped), 0.f, 1e-4f);
    // The keyboard outlives this world, and a key left down would make the next test's player
    // walk.
    InputDevices::Current().keyboard.SetKey(Key::W, false);
}

TEST(PlayerMovement, HalfDeflectionWalksAtHalfSpeedAndTurnsThePlayer) {
    Walk t;
    GameStatesManager::Current()->StartState(GameProgressionState::Upgrade);
    const Vec3 before = t.Pos();
    for (int i = 0; i < 60; ++i) {
        // The stick value is sent again before each frame, so the half deflection holds for the
        // whole walk.
        InputDevices::Current().SendValue("<AndroidJoystick>/stick", {0.5f, 0.f});
        t.w.Frame();
    }
    EXPECT_FLOAT_EQ(t.animator->GetFloat("Speed"), 0.5f);
    InputDevices::Current().SendValue("<AndroidJoystick>/stick", {0.f, 0.f});
    // Half of full speed gives about 2.5 units over these 60 frames, and the 0.1 leaves room for
    // the start of the walk.
    EXPECT_NEAR(t.Pos().x - before.x, 2.5f, 0.1f);
    EXPECT_NEAR(t.player->transform().forward().x, 1.f, 1e-3f);
}

TEST(PlayerMovement, TurretSeatStopsWalkingAndLeavingItAllowsIt) {
    Walk t;
    GameStatesManager::Current()->StartState(GameProgressionState::Defence);
    // The stick is pushed fully and sent once, before the player takes the seat, so a seated
    // player has input to ignore.
    InputDevices::Current().SendValue("<AndroidJoystick>/stick", {1.f, 0.f});
    t.controller->StartTrainWeaponInteract();
    EXPECT_FALSE(t.controller->CanMove);
    EXPECT_TRUE(t.animator->GetBool("IsTrainWeaponInteract"));
    const Vec3 seated = t.Pos();
    t.w.Seconds(0.5f);
    EXPECT_NEAR(glm::distance(t.Pos(), seated), 0.f, 1e-4f);
    // The animation speed must drop to 0 as well, although the stick is still at full deflection.
    EXPECT_FLOAT_EQ(t.animator->GetFloat("Speed"), 0.f);
    t.controller->EndTrainWeaponInteract();
    EXPECT_TRUE(t.controller->CanMove);
    EXPECT_FALSE(t.animator->GetBool("IsTrainWeaponInteract"));
    t.w.Seconds(0.5f);
    // No new input was sent after the seat was left, so the stick value held since before it must
    // start the walk again.
    EXPECT_GT(t.Pos().x - seated.x, 2.f);
    InputDevices::Current().SendValue("<AndroidJoystick>/stick", {0.f, 0.f});
}

TEST(PlayerMovement, TheDrivingTrainCarriesThePlayerOnItsDeck) {
    Walk t;
    GameStatesManager::Current()->StartState(GameProgressionState::Defence);
    const float playerZ = t.Pos().z;
    const float trainZ = t.train->ZPosition();
    t.train->StartTrain(0.f, {});
    t.w.Seconds(3.f);
    const float driven = t.train->ZPosition() - trainZ;
    EXPECT_GT(driven, 3.f);
    // The player has no input here, so its whole z change comes from the deck. Up to 0.2 units of
    // lag behind the train is accepted.
    EXPECT_NEAR(t.Pos().z - playerZ, driven, 0.2f);
}
