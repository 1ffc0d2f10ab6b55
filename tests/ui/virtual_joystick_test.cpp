/*
 * Checks an on-screen joystick from touch to stick value. A press on the area shows the base under
 * the finger, a drag turns the distance from it into a direction, moves the knob and writes the
 * value to the virtual stick device, and a release hides the base and returns everything to zero.
 * The rig builds the joystick on a canvas and listens to the stick through an input action, so the
 * tests can see the values sent on the way as well as the final one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/TestWorld.h"
#include "support/UiFixture.h"
#include "platform/input/InputActionAsset.h"
#include "ui/VirtualJoystick.h"

namespace {
// A joystick whose touch area covers a 1000 x 1000 screen; base 200 units wide (radius 100), knob 80.
struct JoystickRig {
    TestWorld w;
    GameObject* canvas;
    VirtualJoystick* joystick;
    RectTransform* background;
    RectTransform* handle;
    std::unique_ptr<InputActionAsset> probe;
    std::vector<Vec2> sent;

    explicit JoystickRig(float scale = 1.f, float deadZone = 0.f, float handleRange = 1.f) {
        canvas = UiFixture::Canvas(w.scene(), {1000, 1000});
        canvas->GetComponent<Canvas>()->scaleFactor = scale;
        // The size is in canvas units, so it is divided by the scale to cover the same screen: at
        // scale 2, 500 units are 1000 pixels.
        GameObject* area = UiFixture::Rect(w.scene(), "Joystick", canvas, {0, 0}, {1000 / scale, 1000 / scale});
        GameObject* bg = UiFixture::Rect(w.scene(), "Background", area, {0, 0}, {200, 200});
        // Neither the base nor the knob may catch touches; otherwise they would take the press
        // meant for the area below them.
        bg->GetComponent<Image>()->raycastTarget = false;
        GameObject* knob = UiFixture::Rect(w.scene(), "Handle", bg, {0, 0}, {80, 80});
        knob->GetComponent<Image>()->raycastTarget = false;
        background = bg->GetComponent<RectTransform>();
        // Both anchors sit in the area's corner, so the position of the base is counted from there
        // and not from the middle.
        background->anchorMin = background->anchorMax = Vec2(0.f);
        handle = knob->GetComponent<RectTransform>();
        joystick = area->AddComponent<VirtualJoystick>();
        joystick->background = background;
        joystick->handle = handle;
        joystick->deadZone = deadZone;
        joystick->handleRange = handleRange;
        w.Load();
        // Every value written to the stick, in order.
        probe = InputActionAsset::FromJson(R"({"maps": [{"name": "P", "actions": [{"name": "Stick", "type": "PassThrough"}],
            "bindings": [{"path": "<AndroidJoystick>/stick", "action": "Stick"}]}]})");
        auto* a = probe->FindAction("Stick");
        // Performed and canceled feed the same list, so a write is noted whichever of the two it
        // raises. The handlers capture this, so the rig must stay where it was built.
        a->performed.Add([this](const InputCallbackContext& c) { sent.push_back(c.ReadValue<Vec2>()); });
        a->canceled.Add([this](const InputCallbackContext& c) { sent.push_back(c.ReadValue<Vec2>()); });
        a->Enable();
    }
};

void ExpectVec(Vec2 a, Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
}
}  // namespace

// The press itself gives no direction, because the base is centred on the finger; a value needs a
// move away from that point.
TEST(VirtualJoystickTest, PressPlacesTheBaseUnderTheFinger) {
    JoystickRig rig;
    EXPECT_FALSE(rig.background->gameObject()->activeSelf());
    UiFixture::Down(rig.w, {300, 400});
    EXPECT_TRUE(rig.background->gameObject()->activeSelf());
    ExpectVec(rig.background->ScreenPivot(), {300, 400}, "base centre");
    ExpectVec(rig.joystick->Direction(), {0, 0}, "no movement yet");
    UiFixture::Up(rig.w, {300, 400});
    EXPECT_FALSE(rig.background->gameObject()->activeSelf());
    ExpectVec(rig.joystick->Direction(), {0, 0}, "released");
    ExpectVec(rig.handle->anchoredPosition, {0, 0}, "knob centred");
}

TEST(VirtualJoystickTest, DragValues) {
    struct Case {
        const char* name;
        float scale, deadZone, handleRange;
        Vec2 fingerOffset;  // pixels from the press point
        Vec2 value, knob;
    };
    // The value is the offset divided by radius times scale, cut to length 1: 50 / (100 x 2) =
    // 0.25. The knob sits at value x radius x handleRange, so a full push with range 0.5 gives 1 x
    // 100 x 0.5 = 50. In the dead zone, 10 / 100 = 0.1 is under 0.2 and becomes 0. Past it the
    // value is not stretched: 0.5 stays 0.5.
    const Case cases[] = {
        {"half the radius", 1, 0, 1, {50, 0}, {0.5f, 0}, {50, 0}},
        {"twice the radius is clamped", 1, 0, 1, {200, 0}, {1, 0}, {100, 0}},
        {"clamped diagonally to length 1", 1, 0, 1, {-300, 300}, {-0.70710677f, 0.70710677f}, {-70.710677f, 70.710677f}},
        {"knob travel follows handleRange", 1, 0, 0.5f, {200, 0}, {1, 0}, {50, 0}},
        {"inside the dead zone", 1, 0.2f, 1, {10, 0}, {0, 0}, {0, 0}},
        {"outside the dead zone: raw", 1, 0.2f, 1, {50, 0}, {0.5f, 0}, {50, 0}},
        {"scale factor 2 halves the value", 2, 0, 1, {50, 0}, {0.25f, 0}, {25, 0}},
    };
    for (const auto& c : cases) {
        JoystickRig rig(c.scale, c.deadZone, c.handleRange);
        UiFixture::Down(rig.w, {500, 500});
        UiFixture::Move(rig.w, Vec2(500, 500) + c.fingerOffset);
        ExpectVec(rig.joystick->Direction(), c.value, c.name);
        ExpectVec(rig.handle->anchoredPosition, c.knob, c.name);
        // The device must hold the same value as the joystick, since the game's input actions read
        // the device.
        ExpectVec(InputDevices::Current().androidJoystick.stick(), c.value, c.name);
        EXPECT_FALSE(rig.w.log().Contains(LogLevel::Error, "canvas")) << c.name;
    }
}

// A listener on the stick sees two values for a single move: first the unclamped one, then the one
// that stays.
TEST(VirtualJoystickTest, EachDragStepSendsRawThenClamped) {
    JoystickRig rig(1.f, 0.2f);
    UiFixture::Down(rig.w, {500, 500});
    // Drops whatever the press sent, so the list holds the two moves alone, with two values for
    // each.
    rig.sent.clear();
    UiFixture::Move(rig.w, {700, 500});  // 2 radii: (2, 0) then (1, 0)
    UiFixture::Move(rig.w, {510, 500});  // inside the dead zone: (0.1, 0) then (0, 0)
    ASSERT_EQ(rig.sent.size(), 4u);
    ExpectVec(rig.sent[0], {2, 0}, "raw");
    ExpectVec(rig.sent[1], {1, 0}, "clamped");
    ExpectVec(rig.sent[2], {0.1f, 0}, "raw");
    ExpectVec(rig.sent[3], {0, 0}, "dead zone");
}

TEST(VirtualJoystickTest, BaseStaysWhileHeld) {
    JoystickRig rig;
    UiFixture::Down(rig.w, {300, 300});
    // The finger goes 300 pixels out, three times the radius. The value stops at 1 and the base is
    // not dragged along.
    UiFixture::Move(rig.w, {600, 300});
    ExpectVec(rig.background->ScreenPivot(), {300, 300}, "base does not follow the finger");
    // The second finger must neither take over the base nor reset the value of the first.
    UiFixture::Down(rig.w, {800, 800}, 1);  // a second finger on the area
    ExpectVec(rig.background->ScreenPivot(), {300, 300}, "second finger");
    ExpectVec(rig.joystick->Direction(), {1, 0}, "value kept");
}

TEST(VirtualJoystickTest, DisablingMidDragLetsGo) {
    JoystickRig rig;
    UiFixture::Down(rig.w, {300, 300});
    UiFixture::Move(rig.w, {350, 300});
    // The stick is at 0.5 here. Without a reset on disabling, it would keep that value, and the
    // player would go on moving with no finger down.
    rig.joystick->SetEnabled(false);
    ExpectVec(InputDevices::Current().androidJoystick.stick(), {0, 0}, "released");
    EXPECT_FALSE(rig.background->gameObject()->activeSelf());
}

TEST(VirtualJoystickTest, DirectionSetterSendsAndNormalises) {
    JoystickRig rig;
    // Unlike a drag, the setter does not clamp. The length is 5, so the normalised direction is 3
    // / 5 and 4 / 5, while the raw parts stay 3 and 4.
    rig.joystick->SetDirection({3, 4});
    ExpectVec(InputDevices::Current().androidJoystick.stick(), {3, 4}, "sent as it is");
    ExpectVec(rig.joystick->NormalizedDirection(), {0.6f, 0.8f}, "normalised");
    EXPECT_FLOAT_EQ(rig.joystick->Horizontal(), 3.f);
    EXPECT_FLOAT_EQ(rig.joystick->Vertical(), 4.f);
    rig.joystick->SetDirection({0, 0});
    // A zero vector has no length to divide by, so it has to come back as zero.
    ExpectVec(rig.joystick->NormalizedDirection(), {0, 0}, "zero stays zero");
}

TEST(VirtualJoystickTest, OutsideACanvasLogsTheError) {
    TestWorld w;
    GameObject* go = w.scene().CreateObject("Joystick");
    // The object has a RectTransform but no canvas above it. The error is logged by the load
    // alone, before any touch.
    go->AddComponent<RectTransform>();
    go->AddComponent<VirtualJoystick>();
    w.Load();
    EXPECT_TRUE(w.log().Contains(LogLevel::Error, "The Joystick is not placed inside a canvas"));
}
