/*
 * Hands made-up SDL events to SdlInput and checks what the keyboard, mouse, touchscreen and
 * gamepad in InputDevices report. Events go through Handle along with the window's geometry, and a
 * TestWorld frame has to run before the result is read, because presses are reported per frame.
 * One test goes a step further and counts the clicks that reach a UI button, to show that a press
 * the host reports twice is acted on once.
 */
#include "app/SdlInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/InputDevices.h"
#include "platform/ui/Button.h"
#include "support/TestWorld.h"
#include "support/UiFixture.h"

namespace {
// A 540x960 window drawn at twice the density (1080x1920 pixels).
const WindowGeometry HiDpi{540, 960, 1080, 1920};

// The event starts out zeroed and only the scancode is filled in, not the keycode: a scancode
// names a key by its position, whatever the keyboard layout.
SDL_Event KeyEvent(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}
// x and y are in window units, not pixels. The which argument is the mouse's id; SDL_TOUCH_MOUSEID
// there marks a mouse event that SDL made from a touch.
SDL_Event MouseButtonEvent(bool down, int x, int y, Uint32 which = 0, Uint32 ms = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.timestamp = ms;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}
// x and y are fractions of the window from 0 to 1, with y growing downwards. The device tells a
// touchscreen from SDL_MOUSE_TOUCHID, which marks a touch that SDL made from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, Uint32 ms = 0, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.timestamp = ms;
    e.tfinger.touchId = device;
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
    // Window point (100, 200) is (200, 400) in pixels at double density; measured from the bottom,
    // y becomes 1920 - 400 = 1520.
    EXPECT_EQ(in.mouse.position(), Vec2(200, 1920 - 400));

    // Auto-repeat is not a new press; releasing is seen next frame.
    input.Handle(KeyEvent(SDL_SCANCODE_W, true, true), HiDpi, in);
    input.Handle(KeyEvent(SDL_SCANCODE_SPACE, false), HiDpi, in);
    w.Frame();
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
    // 135 / 540 = 0.25 and 720 / 960 = 0.75, the same point as finger 7001.
    input.Handle(MouseButtonEvent(true, 135, 720, SDL_TOUCH_MOUSEID), HiDpi, in);  // SDL's copy of the finger
    w.Frame();
    ASSERT_EQ(in.touchscreen.touches().size(), 2u);
    EXPECT_EQ(in.touchscreen.touches()[0].id, 0);
    EXPECT_EQ(in.touchscreen.touches()[1].id, 1);
    // 0.25 * 1080 = 270, and with y flipped (1 - 0.75) * 1920 = 480.
    EXPECT_EQ(in.touchscreen.touches()[0].position, Vec2(270, 480));
    EXPECT_FALSE(in.mouse.leftButton().held) << "a finger must not count twice";

    // The first finger lifts; a new one takes the free id.
    input.Handle(Finger(SDL_FINGERUP, 7001, 0.25f, 0.75f), HiDpi, in);
    w.Frame();
    input.Handle(Finger(SDL_FINGERDOWN, 7003, 0.9f, 0.1f), HiDpi, in);
    w.Frame();
    // Id 0 belonged to finger 7001. The began flag shows that this is a new touch and not the old
    // one still held.
    const Touch* fresh = in.touchscreen.Find(0);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->began);
    // 0.9 * 1080 = 972 and (1 - 0.1) * 1920 = 1728.
    EXPECT_EQ(fresh->position, Vec2(972, 1728));
    // A motion of a finger SDL never reported down is ignored.
    input.Handle(Finger(SDL_FINGERMOTION, 999, 0.1f, 0.1f), HiDpi, in);
    w.Frame();
    // Fingers 7002 and 7003 are the two still down.
    EXPECT_EQ(in.touchscreen.touches().size(), 2u);
}

TEST(SdlInput, LosingFocusReleasesEverything) {
    TestWorld w;
    InputDevices& in = InputDevices::Current();
    SdlInput input;
    input.Handle(KeyEvent(SDL_SCANCODE_D, true), HiDpi, in);
    input.Handle(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), HiDpi, in);
    w.Frame();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No key-up or finger-up is sent, since a window without focus may not receive them. This
    // event alone has to clear both devices, or D would stay held.
    input.Handle(focus, HiDpi, in);
    w.Frame();
    EXPECT_FALSE(in.keyboard.IsPressed(Key::D));
    EXPECT_FALSE(in.touchscreen.AnyPressed());
}

// One press reported twice by the host (as finger and as mouse, in either order) clicks a button once;
// two real presses click it twice. Each event is fed in the frame after the one before, as SDL would
// deliver them one by one.
TEST(SdlInput, APressReportedAsFingerAndMouseClicksOnce) {
    enum Kind { MouseDown, MouseUp, FingerDown, FingerUp, MouseTouchDown, MouseTouchUp };
    // The defaults put an event in the middle of the 1000 x 1000 window, so a case gives a
    // position only when it presses elsewhere.
    struct Ev { Kind kind; Uint32 ms; int x = 500, y = 500; };
    struct Case { const char* what; std::vector<Ev> events; int clicks; };
    // Time and place together decide what counts as an echo. A mouse press 40 ms after the finger
    // lifts at the same point is dropped (120 - 80). One 1120 ms later at that point is real (1200
    // - 80), and so is one only 20 ms later but 60 units away on both axes.
    const std::vector<Case> cases = {
        {"mouse-as-touch: the click and its finger", {{MouseDown, 10}, {MouseTouchDown, 10}, {MouseUp, 90}, {MouseTouchUp, 90}}, 1},
        {"a touchscreen's emulated pointer, during the touch", {{FingerDown, 10}, {MouseDown, 11}, {FingerUp, 80}, {MouseUp, 81}}, 1},
        {"a browser's mouse events after the touch", {{FingerDown, 10}, {FingerUp, 80}, {MouseDown, 120}, {MouseUp, 121}}, 1},
        {"a finger that copies a held mouse button", {{MouseDown, 10}, {FingerDown, 12}, {FingerUp, 60}, {MouseUp, 62}}, 1},
        {"a tap, then a click a second later", {{FingerDown, 10}, {FingerUp, 80}, {MouseDown, 1200}, {MouseUp, 1280}}, 2},
        {"a tap, then a click elsewhere at once", {{FingerDown, 10}, {FingerUp, 80}, {MouseDown, 100, 560, 560}, {MouseUp, 150, 560, 560}}, 2},
    };
    // Window units and pixels are the same size here, so the positions in the cases need no
    // scaling.
    const WindowGeometry window{1000, 1000, 1000, 1000};
    for (const Case& c : cases) {
        // The world and the SdlInput are new for each case because the timestamps start again at
        // 10 ms; presses remembered from the case before would upset the echo check.
        TestWorld w;
        GameObject* canvas = UiFixture::Canvas(w.scene(), {1000, 1000});
        GameObject* go = UiFixture::Rect(w.scene(), "Seat", canvas, {0, 0}, {300, 300});
        int clicks = 0;
        go->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
        InputDevices& in = InputDevices::Current();
        SdlInput input;
        w.Frame();
        for (const Ev& ev : c.events) {
            // SDL gives fingers as fractions of the window, so the window position is divided by
            // its size: 560 becomes 0.56.
            const float fx = ev.x / 1000.f, fy = ev.y / 1000.f;
            switch (ev.kind) {
                case MouseDown: input.Handle(MouseButtonEvent(true, ev.x, ev.y, 0, ev.ms), window, in); break;
                case MouseUp: input.Handle(MouseButtonEvent(false, ev.x, ev.y, 0, ev.ms), window, in); break;
                case FingerDown: input.Handle(Finger(SDL_FINGERDOWN, 3, fx, fy, ev.ms), window, in); break;
                case FingerUp: input.Handle(Finger(SDL_FINGERUP, 3, fx, fy, ev.ms), window, in); break;
                case MouseTouchDown: input.Handle(Finger(SDL_FINGERDOWN, 0, fx, fy, ev.ms, SDL_MOUSE_TOUCHID), window, in); break;
                case MouseTouchUp: input.Handle(Finger(SDL_FINGERUP, 0, fx, fy, ev.ms, SDL_MOUSE_TOUCHID), window, in); break;
            }
            w.Frame();
        }
        // Two frames without events give a late second click the chance to show before the count
        // is read.
        w.Frames(2);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        // An ignored echo must not leave a button or a touch held after its release, whichever of
        // the two reports was dropped.
        EXPECT_FALSE(in.mouse.leftButton().held) << c.what;
        EXPECT_FALSE(in.touchscreen.AnyPressed()) << c.what;
    }
}

TEST(SdlInput, ControllerSticksAndFaceButtons) {
    TestWorld w;
    InputDevices& in = InputDevices::Current();
    SdlInput input;
    // SDL sends one axis per event, so SdlInput has to remember the other half of the stick
    // between calls.
    auto axis = [&](Uint8 which, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = which;
        e.caxis.value = value;
        input.Handle(e, HiDpi, in);
    };
    axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    axis(SDL_CONTROLLER_AXIS_RIGHTY, 0);
    // SDL's stick y grows downwards, so -32767 has to come out as +1.
    axis(SDL_CONTROLLER_AXIS_LEFTY, -32767);  // up
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    input.Handle(button, HiDpi, in);
    w.Frame();
    EXPECT_NEAR(in.gamepad.rightStick().x, 1.f, 1e-4f);
    EXPECT_NEAR(in.gamepad.rightStick().y, 0.f, 1e-4f);
    EXPECT_NEAR(in.gamepad.leftStick().y, 1.f, 1e-4f);
    EXPECT_TRUE(in.gamepad.button(GamepadButton::South).wentDown);
    axis(SDL_CONTROLLER_AXIS_RIGHTX, 3000);  // inside the dead zone
    w.Frame();
    // 3000 / 32767 is about 0.09 of the full travel. Inside the dead zone the stick reads exactly
    // zero, so a resting stick causes no drift.
    EXPECT_EQ(in.gamepad.rightStick(), Vec2(0.f));
    EXPECT_NEAR(in.gamepad.leftStick().y, 1.f, 1e-4f) << "one stick's axis leaves the other stick";
}
