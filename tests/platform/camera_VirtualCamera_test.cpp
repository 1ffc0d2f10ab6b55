/*
 * Runs a small scene frame by frame and checks where the camera rig puts the main camera and which
 * virtual camera it reports as live. The fixture sets up a follow camera on the player and a
 * turret camera of higher priority that starts inactive. Tests change activation, priority or
 * target between frames, then read the main camera's transform, which the rig writes during the
 * frame. Most tests run one frame before changing anything, so that the follow camera is live
 * first and a later switch has a camera to blend from.
 */
#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraRig.h"
#include "platform/camera/VirtualCamera.h"
#include "support/TestWorld.h"

namespace {
struct RigFixture : ::testing::Test {
    TestWorld world;
    Camera* main = nullptr;
    GameObject* player = nullptr;
    VirtualCamera* follow = nullptr;
    GameObject* turretCamObject = nullptr;
    VirtualCamera* turretCam = nullptr;

    void SetUp() override {
        Scene& s = world.scene();
        auto* camObject = s.CreateObject("Main Camera");
        camObject->SetTag("MainCamera");
        main = camObject->AddComponent<Camera>();
        player = s.CreateObject("Player");
        player->transform().SetPosition(Vec3(1, 0, 4));
        follow = s.CreateObject("FollowCam")->AddComponent<VirtualCamera>();
        // The offset is added to the target's position: the player at (1, 0, 4) puts the camera at
        // (1, 8, -2).
        follow->followOffset = Vec3(0, 8, -6);
        follow->SetFollow(&player->transform());
        follow->SetLookAt(&player->transform());
        auto* turret = s.CreateObject("Turret");
        turret->transform().SetPosition(Vec3(0, 2, 20));
        // As a child of the turret, the camera sits at (0, 2, 20) + (0, 1, -3) = (0, 3, 17) in the
        // world.
        turretCamObject = s.CreateObject("TurretCam", &turret->transform());
        turretCamObject->transform().SetLocalPosition(Vec3(0, 1, -3));
        turretCam = turretCamObject->AddComponent<VirtualCamera>();
        turretCam->priority = 20;
        turretCam->fieldOfView = 40.f;
        // Inactive before the load, so the follow camera wins the first frame although its
        // priority is lower.
        turretCamObject->SetActive(false);
        world.Load();
    }
    Vec3 MainPos() const { return main->transform().position(); }
};

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST_F(RigFixture, FollowCameraTracksItsTargetAndLooksAtIt) {
    world.Frame();
    ExpectNear(MainPos(), Vec3(1, 8, -2));
    EXPECT_FALSE(world.scene().Module<CameraRig>().IsBlending()) << "the first live camera is a cut";
    player->transform().SetPosition(Vec3(3, 0, 10));
    world.Frame();
    ExpectNear(MainPos(), Vec3(3, 8, 4));
    const Vec3 toPlayer = glm::normalize(Vec3(3, 0, 10) - MainPos());
    ExpectNear(main->transform().forward(), toPlayer);
}

TEST_F(RigFixture, TurretCameraTakesOverWithABlendAndHandsBack) {
    CameraRig& rig = world.scene().Module<CameraRig>();
    world.Frame();
    turretCamObject->SetActive(true);
    world.Frame();
    EXPECT_EQ(rig.LiveCamera(), turretCam);
    EXPECT_TRUE(rig.IsBlending());
    const Vec3 seat = turretCamObject->transform().position();
    EXPECT_GT(glm::distance(MainPos(), seat), 0.1f) << "one frame into the blend it has not arrived";
    // The extra 0.1 s carries the run past the end of the blend, so the checks below see the
    // settled pose.
    world.Seconds(rig.blendTime + 0.1f);
    EXPECT_FALSE(rig.IsBlending());
    ExpectNear(MainPos(), seat);
    EXPECT_FLOAT_EQ(main->fieldOfView, 40.f);

    turretCamObject->SetActive(false);
    world.Frame();
    EXPECT_EQ(rig.LiveCamera(), follow);
    world.Seconds(rig.blendTime + 0.1f);
    ExpectNear(MainPos(), player->transform().position() + follow->followOffset);
    EXPECT_FLOAT_EQ(main->fieldOfView, 40.f) << "a camera without a lens setting keeps the current one";
}

TEST_F(RigFixture, ACamerasOwnBlendTimeAndLookOffsetAreHonoured) {
    CameraRig& rig = world.scene().Module<CameraRig>();
    world.Frame();
    turretCam->blendIn = 2.f;
    turretCamObject->SetActive(true);
    world.Seconds(rig.blendTime + 0.1f);
    EXPECT_TRUE(rig.IsBlending()) << "its own, longer blend is still running";
    // Together with the run above this makes 2.1 s, just past the camera's own 2 s blend, whatever
    // the rig's time is.
    world.Seconds(2.f - rig.blendTime);
    EXPECT_FALSE(rig.IsBlending());
    turretCamObject->SetActive(false);
    world.Seconds(rig.blendTime + 0.1f);
    EXPECT_FALSE(rig.IsBlending()) << "the way back is the follow camera's, at the rig's time";

    // The point looked at becomes the player's (1, 0, 4) plus (0, 0, -5), that is (1, 0, -1).
    follow->lookOffset = Vec3(0, 0, -5);
    world.Frame();
    ExpectNear(MainPos(), Vec3(1, 8, -2));  // the offset turns the camera, it does not move it
    ExpectNear(main->transform().forward(), glm::normalize(Vec3(1, 0, -1) - MainPos()));
}

TEST_F(RigFixture, PriorityTiesGoToTheCameraActivatedLast) {
    CameraRig& rig = world.scene().Module<CameraRig>();
    turretCam->priority = follow->priority;
    world.Frame();
    EXPECT_EQ(rig.LiveCamera(), follow);
    turretCamObject->SetActive(true);
    world.Frame();
    EXPECT_EQ(rig.LiveCamera(), turretCam);
    // Switching the component off and on counts as a new activation, so the follow camera becomes
    // the latest one and wins the tie back.
    follow->SetEnabled(false);
    follow->SetEnabled(true);
    world.Frame();
    EXPECT_EQ(rig.LiveCamera(), follow);
}

TEST_F(RigFixture, DestroyedFollowTargetLeavesTheCameraWhereItsObjectIs) {
    world.Frame();
    world.scene().Destroy(player);
    // Destroys are carried out at the end of this frame, so the second frame is the first one the
    // rig runs without the target.
    world.Frame();
    world.Frame();
    ExpectNear(MainPos(), follow->transform().position());
}

TEST_F(RigFixture, AShakeJoltsThePlacedCameraFadesOutAndLeavesThePoseAsItWas) {
    CameraRig& rig = world.scene().Module<CameraRig>();
    world.Frame();
    const Vec3 rest = MainPos();
    rig.Shake(0.4f, 0.5f);
    float farthest = 0.f;
    for (int i = 0; i < 10; ++i) {
        world.Frame();
        const Vec3 offset = MainPos() - rest;
        // One frame's jolt may be close to zero, so the largest offset of the ten frames is what
        // proves that the camera moved.
        farthest = std::max(farthest, glm::length(offset));
        EXPECT_LE(glm::length(offset), 0.4f * 1.5f) << "frame " << i;
        EXPECT_NEAR(glm::dot(offset, main->transform().forward()), 0.f, 1e-3f) << "sideways and up only";
    }
    EXPECT_GT(farthest, 0.1f);
    // A weaker shake does not cut a stronger one short; after the end the camera is where it was.
    rig.Shake(0.05f, 5.f);
    // One second is past the strong shake's 0.5 s and far short of the weak one's 5 s, so a camera
    // at rest shows that the weak call neither replaced nor prolonged the first.
    world.Seconds(1.f);
    ExpectNear(MainPos(), rest);
    EXPECT_EQ(rig.ShakeStrength(), 0.f);
}
