// Scenario scripts: parsing with line-numbered errors, and the runner's steps against a small
// scene whose player walks by the joystick it is given.
#include <gtest/gtest.h>

#include "app/scenario/ScenarioRunner.h"
#include "platform/EventStream.h"
#include "platform/KeyValueStore.h"
#include "platform/Time.h"
#include "platform/camera/Camera.h"
#include "support/TestWorld.h"

namespace {
// Keeps the stick value for StickWalker to read and writes keys and pointer presses to a log in
// call order, so that a test can check their sequence.
struct FakeInput : ScenarioInput {
    Vec2 joystick{0.f};
    std::vector<std::string> log;
    void SetJoystick(Vec2 v) override { joystick = v; }
    bool SetKey(const std::string& name, bool down) override {
        // Space is the one key known here; another name returns false and leaves the log
        // untouched.
        if (name != "space") return false;
        log.push_back(std::string(down ? "down " : "up ") + name);
        return true;
    }
    // Coordinates are cut to whole pixels so that the log text can be compared exactly.
    void PointerDown(Vec2 p) override { log.push_back("pointer down " + std::to_string(int(p.x)) + " " + std::to_string(int(p.y))); }
    void PointerUp(Vec2) override { log.push_back("pointer up"); }
};

// Walks its object as a camera-less player would: stick x along +x, stick y along +z, 5 units/s.
struct StickWalker : Component {
    // Must be set before the first Update, which reads it without a check.
    FakeInput* input = nullptr;
    void Update() override {
        const Vec2 v = input->joystick;
        transform().Translate(Vec3(v.x, 0.f, v.y) * 5.f * Time::deltaTime());
    }
};

// Emits an event once, after a delay.
struct DelayedEvent : Component {
    float at = 1.f;
    std::string type, field;
    nlohmann::json value;
    bool done = false;
    void Update() override {
        // The delay is measured on the game clock, not from when the component was added, so at =
        // 0 emits on the first Update.
        if (done || Time::time() < at) return;
        done = true;
        EventStream::Emit(type, {{field, value}});
    }
};

// For scripts that are meant to parse: an error is recorded as a test failure and an empty script
// comes back, so callers need no check of their own.
ScenarioScript Script(const std::string& text) {
    std::string error;
    auto s = ScenarioParser::Parse(text, "test.scn", error);
    EXPECT_TRUE(s) << error;
    return s ? *s : ScenarioScript{};
}

// Runs until the script ends or fails, at most `seconds` of game time.
void PlayScript(TestWorld& w, ScenarioRunner& r, float seconds = 30.f) {
    w.Load();
    // The cap is seconds / dt, about 1800 frames for 30 s at a dt of 1/60. Reaching it ends the
    // loop without a failure, so the caller has to check Failed or Finished itself.
    for (int i = 0; i < static_cast<int>(seconds / w.dt()) && !r.Finished(); ++i) {
        r.BeforeFrame();
        // BeforeFrame can end the script, and the world must not run another frame after that.
        if (r.Finished()) break;
        w.Frame();
        r.AfterFrame();
    }
}

struct World {
    TestWorld w;
    FakeInput input;
    GameObject* player;
    World() {
        player = w.scene().CreateObject("Player");
        // The walker keeps the address of this World's input, so a World must stay where it was
        // built and not be copied.
        player->AddComponent<StickWalker>()->input = &input;
        GameObject* station = w.scene().CreateObject("Station");
        // With the player left at its starting place, the zone is sqrt(3*3 + 4*4) = 5 units away,
        // the distance that the unreachable-target test expects in its message.
        w.scene().CreateObject("Zone", &station->transform())->transform().SetPosition({3.f, 0.f, 4.f});
    }
};
}  // namespace

TEST(ScenarioParser, RejectsBadLinesWithTheirNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The expected text is searched for inside the error, so the cases without a "test.scn:N"
    // prefix leave the line number unchecked. In the joystick case the comment and the blank line
    // count too, which puts the bad line at 3.
    for (const Case& c : {Case{"wait 1\nwlak_to Zone\n", "test.scn:2: unknown command 'wlak_to'"},
                          Case{"wait_phase Lunch\n", "test.scn:1: expected a phase (Intro, Upgrade, Defence, Win, Lose), got 'Lunch'"},
                          Case{"# fine\n\njoystick 2 0\n", "test.scn:3: expected 'joystick X Y' with X and Y in -1..1"},
                          Case{"expect money = 5\n", "test.scn:1: expected an operator"},
                          Case{"expect pref Wagon_Bought_Wagon_2 == \n", "test.scn:1: expected 'expect pref KEY OP VALUE'"},
                          Case{"expect phase > Upgrade\n", "test.scn:1: expected == or != for a phase"},
                          Case{"expect wealth == 3\n", "expected money, phase, scene, pref, active, count, health, reload, height, text or tutorial"},
                          Case{"expect text HUD/Title > LEVEL 1\n", "expected 'expect text OBJECT == TEXT'"},
                          Case{"wait -1\n", "test.scn:1: expected 'wait SECONDS'"},
                          Case{"walk_to Zone far\n", "test.scn:1: expected a radius, got 'far'"}}) {
        std::string error;
        EXPECT_FALSE(ScenarioParser::Parse(c.text, "test.scn", error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    auto ok = ScenarioParser::Parse("wait 1 # a comment\nwalk_to Station/Zone 1.5\nexpect pref K >= 2\n", "ok.scn", error);
    ASSERT_TRUE(ok) << error;
    ASSERT_EQ(ok->steps.size(), 3u);
    // The trailing comment and the space before it are not part of the text kept for the step.
    EXPECT_EQ(ok->steps[0].text, "wait 1");
    EXPECT_EQ(ok->steps[1].target, "Station/Zone");
    EXPECT_DOUBLE_EQ(ok->steps[1].number, 1.5);
    EXPECT_EQ(ok->steps[2].key, "K");
}

TEST(ScenarioRunner, WalkToSteersThePlayerIntoTheRadiusAndLetsGo) {
    World world;
    // With a full stick the walker covers 5/60, about 0.083 units, in a frame of 1/60 s. That is
    // well under the radius of 0.3, so it cannot step across the circle between two frames.
    ScenarioRunner r(Script("walk_to Station/Zone 0.3\n"), world.input);
    PlayScript(world.w, r);
    ASSERT_FALSE(r.Failed()) << r.failure();
    EXPECT_TRUE(r.Finished());
    Vec3 d = world.player->transform().position() - Vec3(3.f, 0.f, 4.f);
    // Height is left out: only the distance on the ground (x and z) is compared.
    EXPECT_LE(glm::length(Vec2(d.x, d.z)), 0.3f);
    // The stick has to return to the centre, or the player would walk on during the steps that
    // follow.
    EXPECT_EQ(world.input.joystick, Vec2(0.f));
}

TEST(ScenarioRunner, UnknownObjectAndUnreachableTargetFailWithTheLine) {
    {
        World world;
        ScenarioRunner r(Script("wait 0.1\nwalk_to Station/Nowhere\n"), world.input);
        PlayScript(world.w, r);
        EXPECT_TRUE(r.Failed());
        EXPECT_EQ(r.failure(), "test.scn:2: walk_to Station/Nowhere: no object Station/Nowhere in the scene (ironhaul sim --list-objects prints them)");
    }
    {
        World world;
        world.player->GetComponent<StickWalker>()->SetEnabled(false);  // a player that cannot move
        ScenarioRunner r(Script("walk_to Station/Zone\n"), world.input);
        // The step gives up by itself after 60 s, so it needs more play time than that. With the
        // default 30 s the loop would end first and Failed would still be false.
        PlayScript(world.w, r, 90.f);
        EXPECT_TRUE(r.Failed());
        EXPECT_NE(r.failure().find("the player did not come within 0.60 in 60 s; still 5.00 away"), std::string::npos) << r.failure();
    }
}

TEST(ScenarioRunner, ExpectReadsEventsAndTheStore) {
    World world;
    PlayerPrefs::SetInt("Wagon_Bought_Wagon_2", 1);
    // The value field is left unset, so the money event sent at 0.2 s carries a JSON null. The
    // script still has to pass with it.
    auto* e = world.w.scene().CreateObject("Emitter")->AddComponent<DelayedEvent>();
    e->at = 0.2f;
    e->type = "money";
    e->field = "value";
    ScenarioRunner pass(Script("wait 0.5\nexpect pref Wagon_Bought_Wagon_2 == 1\nexpect scene == 0\n"), world.input);
    PlayScript(world.w, pass);
    EXPECT_FALSE(pass.Failed()) << pass.failure();

    // A money event with an integer value is what expect money reads.
    EventStream::Emit("money", {{"value", 250}});
    ScenarioRunner fail(Script("expect money >= 100\nexpect money == 100\n"), world.input);
    // Sent again now that the second runner exists; the event above went out before it was built.
    EventStream::Emit("money", {{"value", 250}});
    fail.BeforeFrame();
    EXPECT_TRUE(fail.Failed());
    EXPECT_EQ(fail.failure(), "test.scn:2: expect money == 100: expected money == 100, actual 250");
    // The key was written through static calls, outside World, so it is removed by hand to keep
    // later tests from seeing it.
    PlayerPrefs::DeleteKey("Wagon_Bought_Wagon_2");
}

TEST(ScenarioRunner, WaitPhaseEndsOnThePhaseAndGivesUpAfterItsTimeout) {
    World world;
    auto* e = world.w.scene().CreateObject("States")->AddComponent<DelayedEvent>();
    e->at = 1.f;
    e->type = "phase_start";
    e->field = "phase";
    e->value = "Upgrade";
    // The phase arrives at 1 s, inside the limit of 5 s. The wait for Defence then uses up its 2
    // s, so the failure comes at 1 + 2 = 3 s at the earliest, which is the bound checked below.
    ScenarioRunner r(Script("wait_phase Upgrade 5\nexpect phase == Upgrade\nwait_phase Defence 2\n"), world.input);
    PlayScript(world.w, r);
    EXPECT_TRUE(r.Failed());
    EXPECT_GE(Time::time(), 3.f);
    EXPECT_EQ(r.failure(), "test.scn:3: wait_phase Defence 2: still waiting after 2.00 s (phase now Upgrade)");
}

TEST(ScenarioRunner, TapPressesAtTheScreenPointAndAnEventDuringItStillCounts) {
    World world;
    GameObject* cam = world.w.scene().CreateObject("MainCamera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform().SetPosition({3.f, 0.f, -6.f});  // looking along +z at the zone, which is dead centre
    auto* e = world.w.scene().CreateObject("Loader")->AddComponent<DelayedEvent>();
    // Emits on the first Update, while the tap is still being played and before wait_event is
    // reached. The runner has to remember the event, or the last step would time out after 1 s.
    e->at = 0.f;
    e->type = "scene_load";
    e->field = "index";
    e->value = 2;
    ScenarioRunner r(Script("tap Station/Zone\nkey space\nwait_event scene_load:2 1\n"), world.input);
    PlayScript(world.w, r);
    ASSERT_FALSE(r.Failed()) << r.failure();
    // Stops the test here if an entry is missing, since the checks below index the log directly.
    ASSERT_EQ(world.input.log.size(), 4u);
    EXPECT_EQ(world.input.log[0], "pointer down " + std::to_string(Camera::screenWidth() / 2) + " " +
                                      std::to_string(Camera::screenHeight() / 2));
    EXPECT_EQ(world.input.log[1], "pointer up");
    EXPECT_EQ(world.input.log[2], "down space");
    EXPECT_EQ(world.input.log[3], "up space");
}
