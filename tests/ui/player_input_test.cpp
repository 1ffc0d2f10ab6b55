/*
 * Drives the PlayerInput action set through simulated devices and checks what its Movement and
 * Interact actions report, then does the same for the normalised pointer position. A test enables
 * the set, changes the state of a device and runs a frame of the TestWorld, and only then reads
 * the action, because the actions take up device changes during the frame. The binding tables
 * leave their keys and fingers down, so every case builds a new TestWorld and PlayerInput to start
 * from devices at rest. The remaining tests cover overlapping fingers, the callback receiver and
 * the structure of the set.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input/InputDevices.h"
#include "support/TestWorld.h"
#include "util/PlayerInput.h"

namespace {
// Compares with a small tolerance, since normalised directions such as 0.7071 are not exact in
// floating point. The text names the table row that failed.
void ExpectNear(Vec2 a, Vec2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
}
}  // namespace

TEST(PlayerInputTest, MovementBindings) {
    struct Case {
        const char* name;
        std::function<void(InputDevices&)> set;
        Vec2 expected;
    };
    // Keys add up as they are: W (0, 1) and D (1, 0) give (1, 1), longer than 1. The gamepad stick
    // is read as four buttons instead: 0.8 and 0.6 both pass the press point and count as 1, and
    // (1, 1) divided by its length 1.4142 gives 0.7071 on each axis. A push of 0.3 stays below the
    // press point and gives nothing.
    const Case cases[] = {
        {"W and D, analog: not normalised",
         [](InputDevices& in) { in.keyboard.SetKey(Key::W, true), in.keyboard.SetKey(Key::D, true); }, {1, 1}},
        {"A and D cancel", [](InputDevices& in) { in.keyboard.SetKey(Key::A, true), in.keyboard.SetKey(Key::D, true); },
         {0, 0}},
        {"S", [](InputDevices& in) { in.keyboard.SetKey(Key::S, true); }, {0, -1}},
        {"joystick, analog: used as it is", [](InputDevices& in) { in.SendValue("<AndroidJoystick>/stick", {0.5f, -0.25f}); },
         {0.5f, -0.25f}},
        {"gamepad diagonal: parts as buttons, normalised",
         [](InputDevices& in) { in.gamepad.SetLeftStick({0.8f, 0.6f}); }, {0.70710677f, 0.70710677f}},
        {"gamepad below the press point", [](InputDevices& in) { in.gamepad.SetLeftStick({0.3f, 0.f}); }, {0, 0}},
        {"the stronger binding wins: W over a small joystick push",
         [](InputDevices& in) {
             // The key's value has length 1 and the joystick's 0.2, so the key alone decides.
             // Adding the two would have given (0.2, 1).
             in.keyboard.SetKey(Key::W, true);
             in.SendValue("<AndroidJoystick>/stick", {0.2f, 0.f});
         },
         {0, 1}},
    };
    for (const auto& c : cases) {
        TestWorld w;
        PlayerInput input;
        input.Enable();
        c.set(InputDevices::Current());
        w.Frame();
        ExpectNear(input.Input().Movement()->ReadValue<Vec2>(), c.expected, c.name);
    }
}

TEST(PlayerInputTest, InteractBindings) {
    struct Case {
        const char* name;
        std::function<void(InputDevices&)> set;
    };
    const Case cases[] = {
        {"space", [](InputDevices& in) { in.keyboard.SetKey(Key::Space, true); }},
        {"left mouse button", [](InputDevices& in) { in.mouse.SetButton(MouseButton::Left, true); }},
        {"a first finger", [](InputDevices& in) { in.touchscreen.TouchDown(0, {10, 10}); }},
        {"any finger, anywhere", [](InputDevices& in) { in.touchscreen.TouchDown(4, {900, 1700}); }},
        {"gamepad select", [](InputDevices& in) { in.gamepad.SetButton(GamepadButton::Select, true); }},
        {"gamepad A", [](InputDevices& in) { in.gamepad.SetButton(GamepadButton::South, true); }},
        {"gamepad X", [](InputDevices& in) { in.gamepad.SetButton(GamepadButton::West, true); }},
        {"gamepad Y", [](InputDevices& in) { in.gamepad.SetButton(GamepadButton::North, true); }},
        {"gamepad right shoulder", [](InputDevices& in) { in.gamepad.SetButton(GamepadButton::RightShoulder, true); }},
    };
    for (const auto& c : cases) {
        TestWorld w;
        PlayerInput input;
        input.Enable();
        // A frame with nothing pressed comes first. It shows that the action rests at 0 and makes
        // the next frame the one in which the press happens, which WasPressedThisFrame depends on.
        w.Frame();
        EXPECT_EQ(input.Input().Interact()->ReadValue<float>(), 0.f) << c.name;
        c.set(InputDevices::Current());
        w.Frame();
        EXPECT_GT(input.Input().Interact()->ReadValue<float>(), 0.f) << c.name;
        EXPECT_TRUE(input.Input().Interact()->WasPressedThisFrame()) << c.name;
    }
}

TEST(PlayerInputTest, InteractStaysPressedWhileAnyFingerIsDown) {
    TestWorld w;
    PlayerInput input;
    input.Enable();
    auto& ts = InputDevices::Current().touchscreen;
    ts.TouchDown(0, {1, 1});
    w.Frame();
    // The second finger lands before the first one lifts, both within one frame. No frame ever
    // sees an empty screen, so the action must not be released until finger 1 goes up too.
    ts.TouchDown(1, {2, 2});
    ts.TouchUp(0, {1, 1});
    w.Frame();
    EXPECT_GT(input.Input().Interact()->ReadValue<float>(), 0.f);
    ts.TouchUp(1, {2, 2});
    w.Frame();
    EXPECT_EQ(input.Input().Interact()->ReadValue<float>(), 0.f);
}

namespace {
// Records each callback as action and phase in the order of arrival, so that a test can compare
// the whole sequence at once.
struct Receiver : IInputActions {
    std::vector<std::string> calls;
    void OnMovement(const InputCallbackContext& c) override { calls.push_back(std::string("move ") + Phase(c)); }
    void OnInteract(const InputCallbackContext& c) override { calls.push_back(std::string("interact ") + Phase(c)); }
    static const char* Phase(const InputCallbackContext& c) {
        // Started is tested first and then performed; whatever is neither is recorded as canceled.
        return c.started() ? "started" : c.performed() ? "performed" : "canceled";
    }
};
}  // namespace

TEST(PlayerInputTest, SetCallbacksReplacesTheReceiver) {
    TestWorld w;
    PlayerInput input;
    input.Enable();
    // The action set holds on to the address it is given, as callbacks() shows, so a receiver has
    // to outlive its registration. Passing nullptr further down ends it.
    Receiver first, second;
    input.Input().SetCallbacks(&first);
    input.Input().SetCallbacks(&second);
    auto& in = InputDevices::Current();
    in.keyboard.SetKey(Key::Space, true);
    w.Frame();
    in.keyboard.SetKey(Key::Space, false);
    w.Frame();
    EXPECT_TRUE(first.calls.empty());
    // The press delivers started and performed within a single frame, and the release delivers
    // canceled. The first receiver hears nothing, because the second call replaced it instead of
    // adding to it.
    const std::vector<std::string> expected = {"interact started", "interact performed", "interact canceled"};
    EXPECT_EQ(second.calls, expected);
    EXPECT_EQ(input.callbacks(), &second);

    input.Input().SetCallbacks(nullptr);
    // With a receiver still registered, this key would add "move" entries; the count stays at 3.
    in.keyboard.SetKey(Key::W, true);
    w.Frame();
    EXPECT_EQ(second.calls.size(), 3u);
    EXPECT_EQ(input.callbacks(), nullptr);
}

TEST(PlayerInputTest, ActionSetShape) {
    PlayerInput input;
    ASSERT_NE(input.Input().Get(), nullptr);
    EXPECT_EQ(input.Input().Get()->name(), "Input");
    EXPECT_EQ(input.Input().Movement()->expectedControlType(), "Vector2");
    EXPECT_TRUE(input.Input().Movement()->initialStateCheck());
    EXPECT_EQ(input.Input().Interact()->type(), InputActionType::Button);
    EXPECT_EQ(input.FindAction("Input/Interact"), input.Input().Interact());
    // The second argument asks for an exception when there is no such action.
    EXPECT_THROW(input.FindAction("Jump", true), std::invalid_argument);
    EXPECT_TRUE(input.controlSchemes().empty());
    EXPECT_EQ(input.bindings().size(), 23u);
    // Adds 1 for each action that the iteration yields and that the set also recognises as its
    // own.
    int actions = 0;
    for (InputAction* a : input) actions += input.Contains(a);
    EXPECT_EQ(actions, 2);
    EXPECT_FALSE(input.Input().enabled());
    input.Enable();
    EXPECT_TRUE(input.Input().enabled());
}

#include "platform/Screen.h"
#include "ui/InputNormalized.h"

TEST(InputNormalized, ThePointerAsAFractionOfTheScreen) {
    TestWorld w;
    // The screen size is shared by the whole process, so it is remembered here and put back at the
    // end for the tests that follow.
    const int width = Screen::width(), height = Screen::height();
    const struct {
        int width, height;
        Vec2 pointer, expected;
    } cases[] = {
        {1080, 1920, {540, 480}, {0.5f, 0.25f}},
        {1080, 1920, {0, 0}, {0.f, 0.f}},
        {1080, 1920, {1080, 1920}, {1.f, 1.f}},
        {800, 600, {200, 600}, {0.25f, 1.f}},
    };
    for (const auto& c : cases) {
        Screen::SetSize(c.width, c.height);
        InputDevices::Current().mouse.SetPosition(c.pointer);
        w.Frame();
        // Each axis is divided by its own screen side: 540 / 1080 = 0.5 and 480 / 1920 = 0.25. On
        // the 800 by 600 screen, 200 / 800 = 0.25 and 600 / 600 = 1.
        ExpectNear(InputNormalized::GetMousePos(), c.expected, std::to_string(c.width) + "x" + std::to_string(c.height));
    }
    Screen::SetSize(width, height);
}
