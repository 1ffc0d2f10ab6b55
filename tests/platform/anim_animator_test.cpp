/*
 * Drives the animation state machine with small controllers written as JSON text, then checks
 * which state it ends in, what its behaviours were told and which faults the parser reports. Most
 * tests parse a controller, hand it to an Animator on an object in a TestWorld, set parameters,
 * advance time by frames or direct steps, and read the current state back. The last test instead
 * loads named content and checks the clip that reaches the mesh player.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/MeshAnimationPlayer.h"
#include "platform/animation/StateMachineBehaviourRegistry.h"
#include "support/TestWorld.h"

namespace {
// Turns each parse issue into a test failure with its own text, so a typo in a test's JSON shows
// up as such and not as a puzzling wrong state later.
std::shared_ptr<const AnimatorController> Controller(const std::string& text) {
    ContentIssues issues;
    auto c = AnimatorController::Parse(nlohmann::json::parse(text), "test.json", issues);
    for (const ContentIssue& e : issues.All()) ADD_FAILURE() << e.ToString();
    return c;
}

// Records what the animator tells it, with the normalised time it saw.
struct ProbeBehaviour : StateMachineBehaviour {
    // Shared by all probes, because the registry builds them and a test has no handle on them
    // beforehand. While it is null, notes are dropped.
    static inline std::vector<std::string>* sink = nullptr;
    std::string tag;
    void Note(const char* what, const AnimatorStateInfo& s) {
        // to_string gives six decimals and substr keeps the first four characters, so 0.25 is
        // noted as "0.25". The text is cut, not rounded, after the sixth decimal has absorbed
        // small float error.
        if (sink) sink->push_back(tag + " " + what + " " + std::to_string(s.normalizedTime).substr(0, 4));
    }
    void OnStateEnter(const AnimatorStateInfo& s, int) override { Note("enter", s); }
    void OnStateUpdate(const AnimatorStateInfo& s, int) override { Note("update", s); }
    void OnStateExit(const AnimatorStateInfo& s, int) override { Note("exit", s); }
};

// Walk and Heavy both leave from Idle on different parameters, while Sprint can only be reached
// through Walk. Kick can start from any state and returns to Idle by exit time alone, after its
// 0.4 s.
const char* kMachine = R"({
  "parameters": [{"name": "Go", "type": "bool"}, {"name": "Kick", "type": "trigger"},
                 {"name": "Kind", "type": "int"}, {"name": "Speed", "type": "float"}],
  "layers": [{"name": "Base", "defaultState": "Idle",
    "states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Walk", "length": 0.5, "loop": true},
               {"name": "Kick", "length": 0.4}, {"name": "Heavy", "length": 1, "loop": true},
               {"name": "Sprint", "length": 1, "loop": true}],
    "transitions": [
      {"from": "Any", "to": "Kick", "canTransitionToSelf": false, "conditions": [{"parameter": "Kick", "mode": "If"}]},
      {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Go", "mode": "If"}]},
      {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Go", "mode": "IfNot"}]},
      {"from": "Idle", "to": "Heavy", "conditions": [{"parameter": "Kind", "mode": "Equals", "threshold": 2}]},
      {"from": "Walk", "to": "Sprint", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 3}]},
      {"from": "Kick", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}]})";

// Holds a world with 0.1 s frames and an animator that has already run one frame in its default
// state. The pointer comes from the scene in w, so use it only while the Rig lives.
struct Rig {
    TestWorld w{0.1f};
    Animator* animator;
    explicit Rig(const char* text = kMachine) {
        animator = w.scene().CreateObject("Body")->AddComponent<Animator>();
        animator->SetController(Controller(text));
        w.Frame();
    }
};
}  // namespace

TEST(AnimatorTest, TransitionsOnParameterConditions) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> set;
        const char* state;
    };
    const Case cases[] = {
        {"bool If", [](Animator& a) { a.SetBool("Go", true); }, "Walk"},
        {"int Equals", [](Animator& a) { a.SetInteger("Kind", 2); }, "Heavy"},
        {"int not equal stays", [](Animator& a) { a.SetInteger("Kind", 3); }, "Idle"},
        {"trigger from any state", [](Animator& a) { a.SetTrigger("Kick"); }, "Kick"},
        {"float Greater chains over frames",
         [](Animator& a) {
             // Sprint needs two transitions: Go takes Idle to Walk, then Speed 4 > 3 takes Walk to
             // Sprint. The two frames run below leave room for both.
             a.SetBool("Go", true);
             a.SetFloat("Speed", 4.f);
         },
         "Sprint"},
        {"float at the threshold is not greater",
         [](Animator& a) {
             a.SetBool("Go", true);
             a.SetFloat("Speed", 3.f);
         },
         "Walk"},
    };
    for (const auto& c : cases) {
        // A fresh rig for each case keeps parameters and state from leaking into the next one.
        Rig rig;
        c.set(*rig.animator);
        rig.w.Frames(2);
        EXPECT_EQ(rig.animator->GetCurrentStateName(0), c.state) << c.name;
    }
}

// A trigger stays set until a transition uses it, however many frames pass. Fire is set in A,
// survives three frames there, and is taken in B once Go has opened the way.
TEST(AnimatorTest, TriggerWaitsUntilATransitionTakesIt) {
    const char* text = R"({"parameters": [{"name": "Go", "type": "bool"}, {"name": "Fire", "type": "trigger"}],
      "layers": [{"states": [{"name": "A"}, {"name": "B"}, {"name": "C"}],
        "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Go", "mode": "If"}]},
                        {"from": "B", "to": "C", "conditions": [{"parameter": "Fire", "mode": "If"}]}]}]})";
    Rig rig(text);
    rig.animator->SetTrigger("Fire");  // nothing in A takes it
    rig.w.Frames(3);
    EXPECT_EQ(rig.animator->GetCurrentStateName(0), "A");
    rig.animator->SetBool("Go", true);
    rig.w.Frames(2);
    EXPECT_EQ(rig.animator->GetCurrentStateName(0), "C");

    // The same path with the trigger withdrawn first: Go still leads to B, but nothing is pending
    // to carry it on to C.
    Rig again(text);
    again.animator->SetTrigger("Fire");
    again.animator->ResetTrigger("Fire");
    again.animator->SetBool("Go", true);
    again.w.Frames(3);
    EXPECT_EQ(again.animator->GetCurrentStateName(0), "B");
}

// An exit time counts in lengths of the state, here 1 s, so 0.5 means 0.5 s and 2 means two full
// loops. With a fraction in a looping state the chance comes round each loop: a condition that
// turns true at 0.7 s has missed 0.5 and leaves at 1.5.
TEST(AnimatorTest, ExitTimes) {
    struct Case {
        const char* name;
        bool loop;
        float exitTime;
        bool conditionFromStart;
        float conditionAt;  // seconds after which the condition holds
        float leavesAt;     // seconds in the state when the transition fires (frames of 0.1 s)
    };
    const Case cases[] = {
        {"end of a one-shot", false, 1.f, true, 0.f, 1.0f},
        {"half way through a loop", true, 0.5f, true, 0.f, 0.5f},
        {"condition late: waits for the next loop", true, 0.5f, false, 0.7f, 1.5f},
        {"two loops", true, 2.f, true, 0.f, 2.0f},
    };
    for (const auto& c : cases) {
        std::string text = R"({"parameters": [{"name": "Ok", "type": "bool"}], "layers": [{"states": [
            {"name": "A", "length": 1, "loop": )" + std::string(c.loop ? "true" : "false") + R"(}, {"name": "B"}],
            "transitions": [{"from": "A", "to": "B", "hasExitTime": true, "exitTime": )" + std::to_string(c.exitTime) +
                           R"(, "conditions": [{"parameter": "Ok", "mode": "If"}]}]}]})";
        TestWorld w(0.1f);
        auto* animator = w.scene().CreateObject("Body")->AddComponent<Animator>();
        animator->SetController(Controller(text));
        animator->SetBool("Ok", c.conditionFromStart);
        float t = 0.f;
        // The controller must already be in A before the first step, or the loop would end with t
        // at 0. The 5 s limit ends the loop if the transition never fires.
        while (animator->GetCurrentStateName(0) == "A" && t < 5.f) {
            animator->Step(0.1f);
            t += 0.1f;
            // Set after the step, so the animator first sees the condition in the following one.
            // The small margin makes up for drift from adding 0.1f repeatedly.
            if (t >= c.conditionAt - 1e-4f) animator->SetBool("Ok", true);
        }
        EXPECT_NEAR(t, c.leavesAt, 1e-3f) << c.name;
    }
}

TEST(AnimatorTest, BehavioursSeeEnterUpdateExitWithNormalisedTime) {
    // Must come before the controller is parsed, since an unregistered behaviour type is a parse
    // error.
    StateMachineBehaviourRegistry::Register("Probe", [](const ContentNode& fields) {
        auto p = std::make_unique<ProbeBehaviour>();
        p->tag = fields["tag"].RequiredString();
        return p;
    });
    std::vector<std::string> seen;
    // Set before the controller is assigned, so the first enter is caught whenever it is sent.
    ProbeBehaviour::sink = &seen;
    const char* text = R"({"parameters": [{"name": "Go", "type": "trigger"}], "layers": [{"states": [
        {"name": "A", "length": 0.4, "loop": true, "behaviours": [{"type": "Probe", "tag": "A"}]},
        {"name": "B", "length": 1, "behaviours": [{"type": "Probe", "tag": "B"}]}],
        "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Go", "mode": "If"}]}]}]})";
    TestWorld w(0.1f);
    auto* animator = w.scene().CreateObject("Body")->AddComponent<Animator>();
    animator->SetController(Controller(text));
    animator->Step(0.1f);
    animator->Step(0.1f);
    animator->SetTrigger("Go");
    // A has run 0.3 s of its 0.4 s here, so it exits at 0.75. The step that takes the transition
    // sends A's exit and B's enter but no update; B's first update comes a step later, at 0.1 of
    // its 1 s.
    animator->Step(0.1f);
    animator->Step(0.1f);
    // The vector is local to this test while the pointer is static, so it is cleared before a
    // later probe could write to a dead vector.
    ProbeBehaviour::sink = nullptr;
    EXPECT_EQ(seen, (std::vector<std::string>{"A enter 0.00", "A update 0.25", "A update 0.50", "A exit 0.75",
                                              "B enter 0.00", "B update 0.10"}));
    // Both states' probes are found, not just the one in the current state B.
    EXPECT_EQ(animator->GetBehaviours<ProbeBehaviour>().size(), 2u);
}

// Three calls give two warnings: one for Nope, whose repeat stays silent, and one for writing a
// float to the bool Go, which keeps its value.
TEST(AnimatorTest, UnknownParameterWarnsOnceAndChangesNothing) {
    Rig rig;
    rig.animator->SetBool("Nope", true);
    rig.animator->SetBool("Nope", true);
    rig.animator->SetFloat("Go", 1.f);  // wrong type
    EXPECT_EQ(rig.w.log().Count(LogLevel::Warning), 2);
    EXPECT_TRUE(rig.w.log().Contains(LogLevel::Warning, "parameter 'Nope' does not exist"));
    EXPECT_FALSE(rig.animator->GetBool("Go"));
}

TEST(AnimatorTest, ReEnablingResetsToTheDefaults) {
    Rig rig;
    rig.animator->SetBool("Go", true);
    rig.w.Frames(2);
    // Without first being in Walk, finding Idle below would prove nothing.
    ASSERT_EQ(rig.animator->GetCurrentStateName(0), "Walk");
    rig.animator->gameObject()->SetActive(false);
    // No frame runs before the checks, so the reset has to happen within these two calls.
    rig.animator->gameObject()->SetActive(true);
    EXPECT_FALSE(rig.animator->GetBool("Go"));
    EXPECT_EQ(rig.animator->GetCurrentStateName(0), "Idle");
}

// Each text has one fault, and the expected part of the message gives the JSON path or the reason.
// Parsing must return null as well as report it.
TEST(AnimatorTest, BrokenControllersNameThePlace) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"layers": []})", "/layers: expected at least one layer"},
        {R"({"parameters": [{"name": "X", "type": "vector"}], "layers": [{"states": [{"name": "A"}]}]})",
         "/parameters/0/type"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Z", "hasExitTime": true}]}]})",
         "/layers/0/transitions/0/to: expected a state of the layer; there is no 'Z'"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]}]})",
         "expected conditions or an exit time"},
        {R"({"parameters": [{"name": "F", "type": "float"}], "layers": [{"states": [{"name": "A"}],
            "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "F", "mode": "If"}]}]}]})",
         "does not fit"},
        {R"({"layers": [{"states": [{"name": "A", "behaviours": [{"type": "Mystery"}]}]}]})",
         "/layers/0/states/0/behaviours/0/type: expected a known behaviour type; there is no 'Mystery'"},
        {R"({"layers": [{"states": [{"name": "A", "length": 0}]}]})", "/layers/0/states/0/length"},
    };
    for (const auto& c : cases) {
        ContentIssues issues;
        auto controller = AnimatorController::Parse(nlohmann::json::parse(c.text), "bad.json", issues);
        EXPECT_EQ(controller, nullptr) << c.text;
        EXPECT_TRUE(issues.Contains(c.expected)) << "expected '" << c.expected << "' for " << c.text;
        // Guards the index below: with no issues reported, the check above has already failed and
        // there is no first element to read.
        if (!issues.Empty()) {
            EXPECT_EQ(issues.All()[0].file, "bad.json");
        }
    }
}

TEST(AnimatorTest, PlayerControllerFromContentDrivesTheBody) {
    TestWorld w(0.1f);
    GameObject* go = w.scene().CreateObject("Player");
    auto* body = go->AddComponent<MeshAnimationPlayer>();
    body->body = "player";
    auto* animator = go->AddComponent<Animator>();
    animator->controller = "player";
    // The controller is given by name only, and this frame is what loads it.
    w.Frame();
    ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
    EXPECT_EQ(body->currentAnimation(), "Unarmed_Idle");
    animator->SetFloat("Speed", 2.f);
    w.Frame();
    EXPECT_EQ(body->currentAnimation(), "Unarmed_Run");
    // Hit moves layer 1 while the base layer stays in its run, which is why the run clip shows
    // again once layer 1 is back in Empty.
    animator->SetTrigger("Hit");
    w.Frame();
    EXPECT_EQ(animator->GetCurrentStateName(1), "Melee_Attack");
    EXPECT_EQ(body->currentAnimation(), "Melee_Attack") << "the attack layer overrides the base";
    // Seven frames are 0.7 s, by which time the attack must have ended by itself; no parameter is
    // changed to stop it.
    w.Frames(7);
    EXPECT_EQ(animator->GetCurrentStateName(1), "Empty");
    EXPECT_EQ(body->currentAnimation(), "Unarmed_Run");
    EXPECT_EQ(w.log().Count(LogLevel::Warning) + w.log().Count(LogLevel::Error), 0);
}
