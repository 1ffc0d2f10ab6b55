// The tutorial hand: placed on a screen point as given, or on a world point projected through the
// main camera every frame, so it follows the button while the camera moves.
#include <gtest/gtest.h>

#include "platform/Screen.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"
#include "tutorial/TutorialGUI.h"
#include "util/View.h"

namespace {
// The world, camera and overlay are built anew for each test that uses this fixture.
struct HandFixture : ::testing::Test {
    TestWorld w;
    TutorialGUI* gui = nullptr;
    RectTransform* hand = nullptr;
    GameObject* camera = nullptr;

    void SetUp() override {
        Screen::SetSize(1080, 1920);
        camera = w.scene().CreateObject("MainCamera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        camera->transform().SetPosition({0.f, 5.f, -10.f});
        camera->transform().LookAt({0.f, 0.f, 0.f});
        GameObject* root = w.scene().CreateObject("Overlay");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        GameObject* handObject = w.scene().CreateObject("Hand", &root->transform());
        hand = handObject->AddComponent<RectTransform>();
        // The controller sits on the canvas root and not on the hand. The hand starts switched
        // off, and the controller must stay active to switch it on.
        gui = root->AddComponent<TutorialGUI>();
        gui->_hand = handObject->AddComponent<View>();
        handObject->SetActive(false);
        w.Load();
        w.Frame();
    }
    Vec2 HandOnScreen() const { return hand->ScreenPivot(); }
};

// Half a pixel of tolerance on each axis absorbs the rounding of the float projection.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.5f);
    EXPECT_NEAR(actual.y, expected.y, 0.5f);
}
}  // namespace

TEST_F(HandFixture, ScreenTargetIsTakenAsIsAndWorldTargetFollowsTheCamera) {
    gui->Enable({300.f, 1500.f, 0.f}, false);
    w.Frame();
    EXPECT_TRUE(hand->gameObject()->activeSelf());
    ExpectNear(HandOnScreen(), {300.f, 1500.f});

    const Vec3 button{2.f, 1.f, 3.f};
    gui->Enable(button, true);
    w.Frame();
    const Vec3 first = Camera::main()->WorldToScreenPoint(button);
    ExpectNear(HandOnScreen(), {first.x, first.y});

    // Only the camera moves here; Enable is not called again. The hand can reach the new point
    // only if the projection is repeated in the frame that follows.
    camera->transform().SetPosition({4.f, 6.f, -9.f});
    camera->transform().LookAt({0.f, 0.f, 0.f});
    w.Frame();
    const Vec3 moved = Camera::main()->WorldToScreenPoint(button);
    // Makes sure the camera move shifts the target clearly, by over 20 pixels against a tolerance
    // of 0.5. Without this a hand that stayed put could pass the next check.
    EXPECT_GT(glm::distance(Vec2(first), Vec2(moved)), 20.f);
    ExpectNear(HandOnScreen(), {moved.x, moved.y});

    gui->Disable();
    w.Frame();
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    EXPECT_FALSE(gui->IsShown());
}
