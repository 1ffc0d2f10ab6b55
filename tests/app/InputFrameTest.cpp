/*
 * Checks that input survives being recorded and replayed. Two sets of devices start from the same
 * latched state; one receives the real writes, is latched and captured, and the other receives the
 * captured frame after a trip through JSON. Both captures must then match. The order write, latch,
 * capture matters, since a capture describes the state that the last latch produced.
 */
#include "app/replay/InputFrame.h"

#include <gtest/gtest.h>

#include <functional>

// A replay feeds a recorded frame back through the devices' writer side; the next latch must
// give back exactly what was recorded, including edges that came and went within one frame.
namespace {
struct Case {
    const char* name;
    // Runs on both sets of devices, so that keys or fingers already held are the same on each
    // side.
    std::function<void(InputDevices&)> before;  // what the previous frame left the devices with
    std::function<void(InputDevices&)> input;   // the writes of the recorded frame
};

void Latch(InputDevices& d) {
    d.keyboard.Latch();
    d.mouse.Latch();
    d.touchscreen.Latch();
    d.gamepad.Latch();
}

// Compares the JSON text, so whatever ToJson writes is covered and a failure prints both frames in
// readable form.
void ExpectSame(const InputFrame& a, const InputFrame& b) {
    EXPECT_EQ(a.ToJson().dump(), b.ToJson().dump());
}
}  // namespace

TEST(InputFrame, ApplyingARecordedFrameLatchesTheSameState) {
    const std::vector<Case> cases = {
        {"key pressed and released within a frame", [](InputDevices&) {},
         [](InputDevices& d) {
             // The key is up before and after, so only its edges show that it was ever pressed.
             // The next case is the reverse: down at both ends, with a release in between.
             d.keyboard.SetKey(Key::Space, true);
             d.keyboard.SetKey(Key::Space, false);
         }},
        {"key released and pressed again within a frame", [](InputDevices& d) { d.keyboard.SetKey(Key::W, true); },
         [](InputDevices& d) {
             d.keyboard.SetKey(Key::W, false);
             d.keyboard.SetKey(Key::W, true);
         }},
        {"key held on", [](InputDevices& d) { d.keyboard.SetKey(Key::A, true); }, [](InputDevices&) {}},
        {"tap down and up between two frames", [](InputDevices&) {},
         [](InputDevices& d) {
             d.touchscreen.TouchDown(0, {100.f, 200.f});
             d.touchscreen.TouchMove(0, {110.f, 205.f});
             d.touchscreen.TouchUp(0, {120.f, 210.f});
         }},
        {"finger held and dragged", [](InputDevices& d) { d.touchscreen.TouchDown(1, {10.f, 20.f}); },
         [](InputDevices& d) { d.touchscreen.TouchMove(1, {30.f, 25.f}); }},
        {"finger lifted", [](InputDevices& d) { d.touchscreen.TouchDown(0, {10.f, 20.f}); },
         [](InputDevices& d) { d.touchscreen.TouchUp(0, {12.f, 20.f}); }},
        {"mouse click, scroll and a gamepad", [](InputDevices&) {},
         [](InputDevices& d) {
             d.mouse.SetPosition({300.f, 400.f});
             d.mouse.SetButton(MouseButton::Left, true);
             d.mouse.AddScroll({0.f, -1.f});
             d.gamepad.SetConnected(true);
             d.gamepad.SetLeftStick({0.5f, -0.25f});
             d.gamepad.SetButton(GamepadButton::Select, true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputDevices recorded, replayed;
        for (InputDevices* d : {&recorded, &replayed}) {
            c.before(*d);
            // Latching here puts the earlier writes into a frame of their own, so they do not show
            // up as edges of the recorded one.
            Latch(*d);
        }
        c.input(recorded);
        Latch(recorded);
        // Stick and frame time are passed in with the same values for both captures, so any
        // difference comes from the latched devices.
        const InputFrame frame = InputFrame::Capture(recorded, {0.f, 0.f}, 1.f / 60.f);
        InputFrame::FromJson(frame.ToJson()).Apply(replayed);
        Latch(replayed);
        ExpectSame(frame, InputFrame::Capture(replayed, {0.f, 0.f}, 1.f / 60.f));
    }
}

TEST(InputFrame, TheStickIsSentAtOnceAndMalformedLinesThrow) {
    InputDevices d;
    InputFrame frame;
    frame.joystick = {0.25f, -1.f};
    frame.Apply(d);
    // Read without a latch in between: the stick takes effect as soon as the frame is applied.
    EXPECT_EQ(d.androidJoystick.stick(), Vec2(0.25f, -1.f));

    // Both strings are valid JSON, so the exception has to come from FromJson. The first has no
    // `dt`, and the second has a touch of only three numbers.
    EXPECT_THROW(InputFrame::FromJson(nlohmann::json::parse(R"({"stick":[1,0]})")), nlohmann::json::exception);
    EXPECT_THROW(InputFrame::FromJson(nlohmann::json::parse(R"({"dt":0.016,"touches":[[0,1,2]]})")),
                 nlohmann::json::exception);
}
