/*
 * Checks input actions loaded from JSON: how bindings are parsed, how device state becomes action
 * values, and when the started, performed and canceled events fire. Most tests write to the shared
 * current devices and then step a TestWorld frame, because the writes reach the actions only at a
 * frame. An action must be enabled before it reacts, either alone or through its whole asset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestWorld.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputDevices.h"

namespace {
// Move has two sources, a composite of four arrow keys and the right stick, while Fire has one
// key. The composite entry comes first and its parts follow as bindings of their own, so they take
// up indices too.
const char* kAsset = R"json({"name": "Test", "maps": [{"name": "M",
  "actions": [{"name": "Move", "type": "Value", "initialStateCheck": true}, {"name": "Fire", "type": "Button"}],
  "bindings": [
    {"name": "Keys", "path": "2DVector", "action": "Move", "isComposite": true},
    {"name": "up", "path": "<Keyboard>/upArrow", "action": "Move", "isPartOfComposite": true},
    {"name": "down", "path": "<Keyboard>/downArrow", "action": "Move", "isPartOfComposite": true},
    {"name": "left", "path": "<Keyboard>/leftArrow", "action": "Move", "isPartOfComposite": true},
    {"name": "right", "path": "<Keyboard>/rightArrow", "action": "Move", "isPartOfComposite": true},
    {"path": "<Gamepad>/rightStick", "action": "Move"},
    {"path": "<Keyboard>/f", "action": "Fire"}]}]})json";

struct Recorder {
    std::vector<std::string> log;
    // The callbacks keep the recorder's address, so it must not be moved or copied elsewhere once
    // hooked.
    void Hook(InputAction& a) {
        a.started.Add([this](const InputCallbackContext& c) { Record("started", c); });
        a.performed.Add([this](const InputCallbackContext& c) { Record("performed", c); });
        a.canceled.Add([this](const InputCallbackContext& c) { Record("canceled", c); });
    }
    void Record(const char* what, const InputCallbackContext& c) {
        const Vec2 v = c.ReadValue<Vec2>();
        // Cutting to four characters truncates instead of rounding: 0.707107 becomes "0.70". A
        // minus sign uses up one of the four, so -1 would read "-1.0".
        log.push_back(std::string(what) + " " + std::to_string(v.x).substr(0, 4) + "," + std::to_string(v.y).substr(0, 4));
    }
};
}  // namespace

TEST(InputActionsTest, ValueActionPhasesFollowTheControls) {
    TestWorld w;
    auto asset = InputActionAsset::FromJson(kAsset);
    InputAction* move = asset->FindAction("M/Move", true);
    Recorder r;
    r.Hook(*move);
    asset->Enable();
    auto& in = InputDevices::Current();
    in.keyboard.SetKey(Key::UpArrow, true);
    w.Frame();
    in.keyboard.SetKey(Key::RightArrow, true);
    w.Frame();
    w.Frame();  // no change: no event
    in.keyboard.SetKey(Key::UpArrow, false);
    // Both keys go up before the same frame, so the action cancels once, with no step through (1,
    // 0) in between. The 0.70 expected earlier is the diagonal (1, 1) scaled to length 1.
    in.keyboard.SetKey(Key::RightArrow, false);
    w.Frame();
    const std::vector<std::string> expected = {"started 0.00,1.00", "performed 0.00,1.00", "performed 0.70,0.70",
                                               "canceled 0.00,0.00"};
    EXPECT_EQ(r.log, expected);
}

TEST(InputActionsTest, StrongestBindingDrivesTheValue) {
    TestWorld w;
    auto asset = InputActionAsset::FromJson(kAsset);
    asset->Enable();
    auto& in = InputDevices::Current();
    in.keyboard.SetKey(Key::LeftArrow, true);  // normalised composite: (-1, 0)
    // The stick's length of 0.5 loses to the composite's 1. The winner supplies the whole value,
    // and nothing is added together, or y would be 0.5.
    in.gamepad.SetRightStick({0.f, 0.5f});
    w.Frame();
    EXPECT_EQ(asset->FindAction("Move")->ReadValue<Vec2>(), Vec2(-1, 0));
    in.keyboard.SetKey(Key::LeftArrow, false);
    w.Frame();
    EXPECT_EQ(asset->FindAction("Move")->ReadValue<Vec2>(), Vec2(0, 0.5f));
}

TEST(InputActionsTest, ButtonHeldWhenEnabledCountsOnlyAfterRelease) {
    TestWorld w;
    auto asset = InputActionAsset::FromJson(kAsset);
    InputAction* fire = asset->FindAction("Fire");
    auto& in = InputDevices::Current();
    in.keyboard.SetKey(Key::F, true);
    w.Frame();
    fire->Enable();
    w.Frame();
    // The key was already down when the action was enabled, so it is ignored until a frame has
    // seen it released.
    EXPECT_FALSE(fire->IsPressed());
    EXPECT_EQ(fire->ReadValue<float>(), 0.f);
    in.keyboard.SetKey(Key::F, false);
    w.Frame();
    in.keyboard.SetKey(Key::F, true);
    w.Frame();
    EXPECT_TRUE(fire->IsPressed());
    EXPECT_TRUE(fire->WasPressedThisFrame());
    EXPECT_EQ(fire->ReadValue<float>(), 1.f);
    w.Frame();
    EXPECT_FALSE(fire->WasPressedThisFrame());
    in.keyboard.SetKey(Key::F, false);
    w.Frame();
    EXPECT_TRUE(fire->WasReleasedThisFrame());
}

TEST(InputActionsTest, DisabledActionsReadZeroAndCancel) {
    TestWorld w;
    auto asset = InputActionAsset::FromJson(kAsset);
    InputAction* move = asset->FindAction("Move");
    Recorder r;
    r.Hook(*move);
    InputDevices::Current().keyboard.SetKey(Key::DownArrow, true);
    w.Frame();
    move->Enable();  // initial state check: fires at once
    // Enable itself fires started and performed, with no frame in between, and Disable fires
    // canceled just as directly.
    ASSERT_EQ(r.log.size(), 2u);
    move->Disable();
    EXPECT_EQ(r.log.back(), "canceled 0.00,0.00");
    EXPECT_EQ(move->ReadValue<Vec2>(), Vec2(0.f));
}

TEST(InputActionsTest, MissingNamesFailLoudly) {
    auto asset = InputActionAsset::FromJson(kAsset);
    EXPECT_EQ(asset->FindAction("Jump"), nullptr);
    // The second argument turns a missing name from a null result into an exception.
    EXPECT_THROW(asset->FindAction("Jump", true), std::invalid_argument);
    EXPECT_THROW(asset->FindActionMap("Other", true), std::invalid_argument);
    EXPECT_THROW(asset->actionMaps()[0]->FindAction("Jump", true), std::invalid_argument);
}

TEST(InputActionsTest, BrokenTextNamesThePlace) {
    struct Case {
        const char* text;
        const char* where;
    };
    const Case cases[] = {
        {"{", "input actions: expected valid JSON"},
        {R"({"maps": [{"actions": []}]})", "/maps/0/name: missing; expected a string"},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Stick"}]}]})", "maps/0/actions/0/type"},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A"}, {"name": "A"}]}]})", "the action 'A' is already there"},
        {R"({"maps": [{"name": "M", "bindings": [{"path": 3, "action": "A"}]}]})", "maps/0/bindings/0/path"},
    };
    for (const auto& c : cases) {
        try {
            InputActionAsset::FromJson(c.text);
            // Reached only if the broken text was accepted. ADD_FAILURE records that and lets the
            // loop go on to the remaining cases.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::invalid_argument& e) {
            // Only a part of the message is compared, enough to show that it names the broken
            // place.
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }
}

TEST(InputActionsTest, UnknownControlPathWarnsAndReadsZero) {
    TestWorld w;
    auto asset = InputActionAsset::FromJson(
        R"({"maps": [{"name": "M", "actions": [{"name": "A"}], "bindings": [{"path": "<Keyboard>/nokey", "action": "A"}]}]})");
    // The warning comes while the text is loaded, before anything is enabled, and the asset
    // remains usable.
    EXPECT_TRUE(w.log().Contains(LogLevel::Warning, "<Keyboard>/nokey"));
    asset->Enable();
    w.Frame();
    EXPECT_EQ(asset->FindAction("A")->ReadValue<float>(), 0.f);
}

TEST(InputActionsTest, BindingMaskAndDevicesFilterBindings) {
    TestWorld w;
    auto asset = InputActionAsset::FromJson(kAsset);
    asset->Enable();
    auto& in = InputDevices::Current();
    in.gamepad.SetRightStick({0.f, 0.5f});
    w.Frame();
    asset->devices = std::vector<InputControl::Device>{InputControl::Device::Keyboard};
    w.Frame();
    EXPECT_EQ(asset->FindAction("Move")->ReadValue<Vec2>(), Vec2(0.f));
    // The device filter has to go first, or the zero checked below would prove nothing about the
    // mask. The stick is still held at 0.5 all along.
    asset->devices.reset();
    InputBinding mask;
    mask.path = "<Keyboard>/f";
    asset->bindingMask = mask;
    w.Frame();
    EXPECT_EQ(asset->FindAction("Move")->ReadValue<Vec2>(), Vec2(0.f));
    InputAction* found = nullptr;
    // The index counts the composite and its four parts: Keys is 0, up to right are 1 to 4, the
    // stick is 5 and the f key is 6.
    EXPECT_EQ(asset->FindBinding(mask, &found), 6);
    EXPECT_EQ(found, asset->FindAction("Fire"));
}
