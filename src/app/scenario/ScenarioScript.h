#pragma once
// A scenario: one command per line, played through the input devices only.
//   # comment
//   wait SECONDS                  let game time pass
//   wait_phase PHASE [TIMEOUT]    until a phase_start of PHASE (Intro, Upgrade, Defence, Win, Lose)
//   wait_event TYPE[:VALUE] [TIMEOUT]  until an event (level_end:win, scene_load:2, phase_stop:Upgrade)
//   wait_ui OBJECT [TIMEOUT]      until the UI element (or any object) is shown
//   walk_to OBJECT [RADIUS]       steer the joystick until the player stands within RADIUS (0.6)
//   tap OBJECT                    press and release the pointer on the object's screen position
//   key KEY                       press a key for one frame (space, w, escape...)
//   joystick X Y                  hold the joystick at (X, Y), each in -1..1; "joystick 0 0" lets go
//   expect money|phase|scene OP VALUE,  expect pref KEY OP VALUE   (OP: == != < <= > >=)
//   expect active OBJECT OP 0|1   whether the object is active in the hierarchy (shown)
//   expect health|reload|height OBJECT OP N  a live stat of the object (app/scenario/ObjectStats.h)
//   expect count KIND OP N        living enemies, kills, boarding zombies, a template (app/scenario/EnemyCounts.h)
//   seat OBJECT, aim OBJECT|nearest, fire SECONDS   a turret: see TurretScenarioSteps.h
//   expect tutorial STEP          the tutorial step now running (BuyWagon ... Done; none without one)
// Objects are named by their scene path ("Station/PurchaseZones/Wagon_2/Button"); "walk_to @arrow"
// walks to what the tutorial arrow points at and "tap @hand" taps where the tutorial hand points.
#include <optional>
#include <string>
#include <vector>

enum class ScenarioVerb { Wait, WaitPhase, WaitEvent, WaitUi, WalkTo, Tap, Key, Joystick, Expect, Seat, Aim, Fire };

struct ScenarioStep {
    int line = 0;
    std::string text;  // the line as written, for messages
    ScenarioVerb verb = ScenarioVerb::Wait;
    std::string target;     // object path, phase, event type, key name, or expect subject
    std::string key;        // expect pref KEY; wait_event VALUE
    std::string op;         // expect operator
    std::string value;      // expect value
    double number = 0.0;    // seconds, radius, timeout
    double x = 0.0, y = 0.0;
};

struct ScenarioScript {
    std::string file;
    std::vector<ScenarioStep> steps;
};

namespace ScenarioParser {
// On error returns nothing and sets `error` to "FILE:LINE: what is wrong".
std::optional<ScenarioScript> Parse(const std::string& text, const std::string& file, std::string& error);
std::optional<ScenarioScript> Load(const std::string& file, std::string& error);
}  // namespace ScenarioParser
