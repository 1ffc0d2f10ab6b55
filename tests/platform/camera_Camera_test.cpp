/*
 * Checks how a Camera maps world points to pixels and back, whether its matrices and rays agree
 * with that mapping, and how the main camera and the default rect are picked. The fixture gives
 * one tagged camera a fixed 800 by 600 rect and loads the world before the test body runs, so the
 * screen centre is (400, 300) whatever the host screen is. The last two tests build their own
 * worlds, as they need several cameras or a camera without a fixed rect.
 */
#include <gtest/gtest.h>

#include "platform/Plane.h"
#include "platform/Screen.h"
#include "platform/camera/Camera.h"
#include "support/TestWorld.h"

namespace {
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct CameraFixture : ::testing::Test {
    TestWorld world;
    Camera* cam = nullptr;
    void SetUp() override {
        auto* go = world.scene().CreateObject("Main Camera");
        go->SetTag("MainCamera");
        cam = go->AddComponent<Camera>();
        cam->SetPixelRect({0, 0, 800, 600});
        go->transform().SetPosition(Vec3(2, 10, -8));
        go->transform().SetEulerAngles(Vec3(50, 20, 0));  // looking down the route, turned right
        world.Load();
    }
};
}  // namespace

TEST_F(CameraFixture, WorldToScreenAndBackRoundTrips) {
    const Vec3 points[] = {{0, 0, 0}, {5, 1, 3}, {-4, 0, 10}, {2, 2, -1}};
    for (Vec3 p : points) {
        const Vec3 s = cam->WorldToScreenPoint(p);
        EXPECT_GT(s.z, 0.f) << "in front of the camera";
        ExpectNear(cam->ScreenToWorldPoint(s), p);
        // The ray through that pixel passes through the point.
        const Ray ray = cam->ScreenPointToRay(Vec2(s));
        // With a direction of unit length the dot product is the distance along the ray to its
        // point nearest p. That nearest point equals p only if the ray really passes through it.
        const float along = glm::dot(p - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), p);
    }
}

TEST_F(CameraFixture, ScreenAxesFollowTheLeftHandedWorld) {
    Transform& t = cam->transform();
    const Vec3 ahead = t.position() + t.forward() * 10.f;
    const Vec3 centre = cam->WorldToScreenPoint(ahead);
    EXPECT_NEAR(centre.x, 400.f, 1e-2f);
    EXPECT_NEAR(centre.y, 300.f, 1e-2f);
    EXPECT_NEAR(centre.z, 10.f, 1e-3f);
    EXPECT_GT(cam->WorldToScreenPoint(ahead + t.right()).x, 400.f) << "camera right is screen right";
    EXPECT_GT(cam->WorldToScreenPoint(ahead + t.up()).y, 300.f) << "camera up is screen up (origin bottom-left)";
    EXPECT_LT(cam->WorldToScreenPoint(t.position() - t.forward()).z, 0.f) << "behind has negative depth";
}

TEST_F(CameraFixture, MatricesAgreeWithTheProjection) {
    const Vec3 p(5, 1, 3);
    const Vec4 clip = cam->ViewProjectionMatrix() * Vec4(p, 1.f);
    const Vec3 s = cam->WorldToScreenPoint(p);
    // After the divide by w the visible range is -1 to 1, so adding 1 and scaling by half the rect
    // gives pixels: 0 becomes 400 in x and 1 becomes 800.
    EXPECT_NEAR((clip.x / clip.w + 1.f) * 400.f, s.x, 1e-2f);
    EXPECT_NEAR((clip.y / clip.w + 1.f) * 300.f, s.y, 1e-2f);
    // In a perspective projection w is the view depth, so the screen z has to be a distance in
    // world units, not a normalised depth.
    EXPECT_NEAR(clip.w, s.z, 1e-3f);
    // Depth range: the near plane maps to -1 and the far plane to +1 in GL conventions.
    Transform& t = cam->transform();
    const Vec4 nearClip = cam->ViewProjectionMatrix() * Vec4(t.position() + t.forward() * cam->nearClipPlane, 1.f);
    const Vec4 farClip = cam->ViewProjectionMatrix() * Vec4(t.position() + t.forward() * cam->farClipPlane, 1.f);
    EXPECT_NEAR(nearClip.z / nearClip.w, -1.f, 1e-4f);
    EXPECT_NEAR(farClip.z / farClip.w, 1.f, 1e-3f);
}

TEST_F(CameraFixture, RayThroughTheScreenMeetsTheGroundPlane) {
    const Plane ground(Vec3(0, 1, 0), Vec3(0));
    float enter = 0.f;
    const Vec3 target(3, 0, 6);
    const Ray ray = cam->ScreenPointToRay(Vec2(cam->WorldToScreenPoint(target)));
    ASSERT_TRUE(ground.Raycast(ray, enter));
    ExpectNear(ray.GetPoint(enter), target);
    // Pitched only 10 degrees down, the top edge of a 60 degree view looks above the horizon.
    cam->transform().SetEulerAngles(Vec3(10, 0, 0));
    // Half the view is 30 degrees, and 10 of pitch leave the top edge pointing 20 degrees upward.
    // From a height of 10 that ray never comes down to y = 0.
    EXPECT_FALSE(ground.Raycast(cam->ScreenPointToRay(Vec2(400, 600)), enter));
}

TEST(CameraMain, IsTheFirstEnabledCameraTaggedMainCamera) {
    TestWorld world;
    auto* other = world.scene().CreateObject("Other")->AddComponent<Camera>();
    auto* first = world.scene().CreateObject("First");
    first->SetTag("MainCamera");
    auto* firstCam = first->AddComponent<Camera>();
    auto* second = world.scene().CreateObject("Second");
    second->SetTag("MainCamera");
    auto* secondCam = second->AddComponent<Camera>();
    world.Load();
    (void)other;
    // The untagged camera was created first and is still passed over, so creation order matters
    // only among tagged ones.
    EXPECT_EQ(Camera::main(), firstCam);
    first->SetActive(false);
    EXPECT_EQ(Camera::main(), secondCam);
    secondCam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first->SetActive(true);
    EXPECT_EQ(Camera::main(), firstCam);
}

TEST(CameraScreen, DefaultRectFollowsTheHostScreenSize) {
    TestWorld world;
    auto* cam = world.scene().CreateObject("Cam")->AddComponent<Camera>();
    world.Load();
    // The screen size is static and outlives this world, so it is saved here and put back at the
    // end. The checks in between are EXPECTs, which let a failing test still reach the restore.
    const int w = Screen::width(), h = Screen::height();
    Screen::SetSize(1280, 720);
    EXPECT_FLOAT_EQ(cam->aspect(), 1280.f / 720.f);
    EXPECT_NEAR(cam->WorldToScreenPoint(Vec3(0, 0, 5)).x, 640.f, 1e-3f);
    Screen::SetSize(w, h);
}
