/*
 * Feeds hand-made SDL events to SdlInput and checks what the input devices show after the next
 * frame. Keys, mouse and fingers take the same path: Handle passes the event on with the window's
 * geometry, then a frame of the test world makes the new state visible. The geometry has twice as
 * many pixels as window units, so a missed scale or an unflipped y axis shows up in the positions.
 */
#include "app/SdlInput.h"

#include <gtest/gtest.h>

#include "platform/input/InputDevices.h"
#include "support/TestWorld.h"

namespace {
// A 540x960 window drawn at twice the density (1080x1920 pixels).
const WindowGeometry HiDpi{540, 960, 1080, 1920};

SDL_Event KeyEvent(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}
// Positions are in window units, as SDL reports them, not in pixels. The which argument names the
// source, so a test can mark the event as one made from a touch.
SDL_Event MouseButtonEvent(bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}
// Finger positions are fractions of the window from 0 to 1 with y down, unlike the mouse's whole
// window units.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
}  // namespace

TEST(SdlInput, KeysByPositionMouseInDrawablePixelsWithYUp) {
    TestWorld w;
    InputDevices& in = InputDevices::Current();
    SdlInput input;
    input.Handle(KeyEvent(SDL_SCANCODE_W, true), HiDpi, in);
    input.Handle(KeyEvent(SDL_SCANCODE_SPACE, true), HiDpi, in);
    input.Handle(MouseButtonEvent(true, 100, 200), HiDpi, in);
    w.Frame();
    EXPECT_TRUE(in.keyboard.IsPressed(Key::W));
    EXPECT_TRUE(in.keyboard.WasPressedThisFrame(Key::Space));
    EXPECT_TRUE(in.mouse.leftButton().held);
    // The window point (100, 200) doubles to (200, 400), and counting y from the bottom gives 1920
    // - 400 = 1520.
    EXPECT_EQ(in.mouse.position(), Vec2(200, 1920 - 400));

    // Auto-repeat is not a new press; releasing is seen next frame.
    input.Handle(KeyEvent(SDL_SCANCODE_W, true, true), HiDpi, in);
    input.Handle(KeyEvent(SDL_SCANCODE_SPACE, false), HiDpi, in);
    w.Frame();
    // Space was released and W only repeated, so W must stay held without counting as pressed
    // again.
    EXPECT_FALSE(in.keyboard.WasPressedThisFrame(Key::W));
    EXPECT_TRUE(in.keyboard.IsPressed(Key::W));
    EXPECT_FALSE(in.keyboard.IsPressed(Key::Space));
}

TEST(SdlInput, FingersGetSmallStableIdsAndTheirMouseEchoIsIgnored) {
    TestWorld w;
    InputDevices& in = InputDevices::Current();
    SdlInput input;
    input.Handle(Finger(SDL_FINGERDOWN, 7001, 0.25f, 0.75f), HiDpi, in);
    input.Handle(Finger(SDL_FINGERDOWN, 7002, 0.5f, 0.5f), HiDpi, in);
    input.Handle(MouseButtonEvent(true, 135, 720, SDL_TOUCH_MOUSEID), HiDpi, in);  // SDL's copy of the finger
    w.Frame();
    ASSERT_EQ(in.touchscreen.touches().size(), 2u);
    EXPECT_EQ(in.touchscreen.touches()[0].id, 0);
    EXPECT_EQ(in.touchscreen.touches()[1].id, 1);
    // 0.25 * 1080 = 270 across, and (1 - 0.75) * 1920 = 480 up from the bottom.
    EXPECT_EQ(in.touchscreen.touches()[0].position, Vec2(270, 480));
    EXPECT_FALSE(in.mouse.leftButton().held) << "a finger must not count twice";

    // The first finger lifts; a new one takes the free id.
    input.Handle(Finger(SDL_FINGERUP, 7001, 0.25f, 0.75f), HiDpi, in);
    // This frame lets the lift take effect before the next finger lands, so id 0 is free again.
    w.Frame();
    input.Handle(Finger(SDL_FINGERDOWN, 7003, 0.9f, 0.1f), HiDpi, in);
    w.Frame();
    const Touch* fresh = in.touchscreen.Find(0);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->began);
    // 0.9 * 1080 = 972 and (1 - 0.1) * 1920 = 1728.
    EXPECT_EQ(fresh->position, Vec2(972, 1728));
    // A motion of a finger SDL never reported down is ignored.
    input.Handle(Finger(SDL_FINGERMOTION, 999, 0.1f, 0.1f), HiDpi, in);
    w.Frame();
    // The two are fingers 7002 and 7003; the unknown 999 must not add a third.
    EXPECT_EQ(in.touchscreen.touches().size(), 2u);
}

TEST(SdlInput, LosingFocusReleasesEverything) {
    TestWorld w;
    InputDevices& in = InputDevices::Current();
    SdlInput input;
    input.Handle(KeyEvent(SDL_SCANCODE_D, true), HiDpi, in);
    input.Handle(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), HiDpi, in);
    w.Frame();
    // No key-up or finger-up event is sent, so the focus event alone has to clear both devices.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.Handle(focus, HiDpi, in);
    w.Frame();
    EXPECT_FALSE(in.keyboard.IsPressed(Key::D));
    EXPECT_FALSE(in.touchscreen.AnyPressed());
}
