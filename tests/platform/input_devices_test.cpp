/*
 * Checks the simulated keyboard, mouse, touchscreen, gamepad and joystick, and the text paths that
 * name their controls. Writes to keys, buttons and touches are collected and become visible when
 * the next frame starts, so the tests write, step a frame and then read. Press and release marks
 * last for one frame.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "platform/input/InputControl.h"
#include "platform/input/InputDevices.h"

TEST(InputDevicesTest, KeyEdgesAreLatchedPerFrame) {
    TestWorld w;
    auto& in = InputDevices::Current();
    in.keyboard.SetKey(Key::W, true);
    EXPECT_FALSE(in.keyboard.IsPressed(Key::W)) << "writes wait for the next frame start";
    w.Frame();
    EXPECT_TRUE(in.keyboard.IsPressed(Key::W));
    EXPECT_TRUE(in.keyboard.WasPressedThisFrame(Key::W));
    w.Frame();
    EXPECT_TRUE(in.keyboard.IsPressed(Key::W));
    EXPECT_FALSE(in.keyboard.WasPressedThisFrame(Key::W));
    in.keyboard.SetKey(Key::W, false);
    w.Frame();
    EXPECT_FALSE(in.keyboard.IsPressed(Key::W));
    EXPECT_TRUE(in.keyboard.WasReleasedThisFrame(Key::W));
}

TEST(InputDevicesTest, PressAndReleaseBetweenFramesKeepsBothEdges) {
    TestWorld w;
    auto& in = InputDevices::Current();
    in.mouse.SetButton(MouseButton::Left, true);
    in.mouse.SetButton(MouseButton::Left, false);
    w.Frame();
    // The held state follows the last write, while the two edges record that something happened,
    // so a click shorter than a frame is not lost.
    EXPECT_FALSE(in.mouse.leftButton().held);
    EXPECT_TRUE(in.mouse.leftButton().wentDown);
    EXPECT_TRUE(in.mouse.leftButton().wentUp);
    w.Frame();
    EXPECT_FALSE(in.mouse.leftButton().wentDown);
}

TEST(InputDevicesTest, TouchesCarryPhasesAndDeltas) {
    TestWorld w;
    auto& ts = InputDevices::Current().touchscreen;
    ts.TouchDown(3, {10, 20});
    w.Frame();
    ASSERT_EQ(ts.touches().size(), 1u);
    EXPECT_TRUE(ts.touches()[0].began);
    EXPECT_TRUE(ts.touches()[0].pressed);
    ts.TouchMove(3, {15, 20});
    w.Frame();
    EXPECT_FALSE(ts.touches()[0].began);
    // The delta is the movement since the previous frame, (15, 20) minus (10, 20), while
    // startPosition stays where the finger came down.
    EXPECT_EQ(ts.touches()[0].delta, Vec2(5, 0));
    EXPECT_EQ(ts.touches()[0].startPosition, Vec2(10, 20));
    ts.TouchUp(3, {15, 25});
    w.Frame();
    // A lifted touch stays listed for one more frame so that readers can see it ended; it is gone
    // the frame after.
    ASSERT_EQ(ts.touches().size(), 1u);
    EXPECT_TRUE(ts.touches()[0].ended);
    EXPECT_FALSE(ts.touches()[0].pressed);
    w.Frame();
    EXPECT_TRUE(ts.touches().empty());
}

TEST(InputDevicesTest, TapWithinOneFrameShowsForOneFrame) {
    TestWorld w;
    auto& ts = InputDevices::Current().touchscreen;
    ts.TouchDown(0, {1, 1});
    ts.TouchUp(0, {1, 1});
    ts.TouchDown(1, {2, 2});
    w.Frame();
    ASSERT_EQ(ts.touches().size(), 2u);
    EXPECT_TRUE(ts.touches()[0].began && ts.touches()[0].ended);
    // Touch 0 came first but has already ended, so the primary touch is the one still down.
    EXPECT_EQ(ts.primaryTouch()->id, 1);
    w.Frame();
    EXPECT_EQ(ts.touches().size(), 1u);
}

TEST(InputDevicesTest, ControlPaths) {
    struct Case {
        const char* path;
        bool valid;
    };
    const Case cases[] = {
        {"<Keyboard>/w", true},
        {"<keyboard>/SPACE", true},
        {"<Keyboard>/nope", false},
        {"<Mouse>/leftButton", true},
        {"<Mouse>/position", true},
        {"<Touchscreen>/touch*/Press", true},
        {"<Touchscreen>/touch1/press", true},
        {"<Touchscreen>/touchx/press", false},
        {"<Touchscreen>/touch99999999999999/press", false},
        {"<Gamepad>/leftStick/up", true},
        {"<Gamepad>/leftStick/sideways", false},
        {"<Gamepad>/select", true},
        {"<AndroidJoystick>/stick", true},
        {"<AndroidJoystick>/stick/right", true},
        {"<Joystick>/stick", false},
        {"Keyboard/w", false},
        {"<Keyboard>", false},
    };
    // Names match in any letter case, but the device needs its angle brackets and a control after
    // it. A touch number must be a number that fits, so the very long one is refused instead of
    // wrapping around.
    for (const auto& c : cases) EXPECT_EQ(InputControl::Parse(c.path).has_value(), c.valid) << c.path;
}

TEST(InputDevicesTest, ControlValues) {
    TestWorld w;
    auto& in = InputDevices::Current();
    in.gamepad.SetLeftStick({0.25f, -0.75f});
    in.touchscreen.TouchDown(7, {5, 5});
    w.Frame();
    // Sent after the frame, yet the table below reads it without another one, so this write takes
    // effect at once.
    ASSERT_TRUE(in.SendValue("<AndroidJoystick>/stick", {-0.5f, 0.5f}));
    struct Case {
        const char* path;
        float value;
    };
    // A direction reads only its own side of the axis and otherwise 0: a y of -0.75 gives down
    // 0.75 and up 0, while stick/x keeps its sign. The number in touch0 is a place in the list,
    // not the touch id, which is 7 here.
    const Case cases[] = {
        {"<Gamepad>/leftStick/right", 0.25f}, {"<Gamepad>/leftStick/left", 0.f},
        {"<Gamepad>/leftStick/down", 0.75f},  {"<Gamepad>/leftStick/up", 0.f},
        {"<AndroidJoystick>/stick/left", 0.5f}, {"<AndroidJoystick>/stick/up", 0.5f},
        {"<AndroidJoystick>/stick/x", -0.5f}, {"<Touchscreen>/touch*/press", 1.f},
        {"<Touchscreen>/touch0/press", 1.f},  {"<Touchscreen>/touch1/press", 0.f},
        {"<Keyboard>/w", 0.f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(InputControl::Parse(c.path)->ReadFloat(in), c.value) << c.path;
}

TEST(InputDevicesTest, SendValueRejectsControlsThatTakeNoWrite) {
    TestWorld w;
    EXPECT_FALSE(InputDevices::Current().SendValue("<Keyboard>/w", {1, 0}));
    EXPECT_TRUE(w.log().Contains(LogLevel::Error, "<Keyboard>/w"));
    EXPECT_EQ(InputDevices::Current().androidJoystick.stick(), Vec2(0.f));
}
