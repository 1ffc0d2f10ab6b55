#pragma once
// Plays a scenario against a running engine, frame by frame, through ScenarioInput only.
//   ScenarioRunner runner(script, input);
//   while (!runner.Finished()) { runner.BeforeFrame(); engine.Tick(dt); runner.AfterFrame(); }
// A failed expect, an unknown object or a wait that runs out of time ends the run with a
// message naming the script line and what was found instead.
#include <string>

#include "app/scenario/ScenarioEvents.h"
#include "app/scenario/ScenarioInput.h"
#include "app/scenario/ScenarioScript.h"
#include "platform/Handle.h"
#include "app/scenario/TurretScenarioSteps.h"
#include "platform/Math.h"

class GameObject;

class ScenarioRunner {
public:
    ScenarioRunner(ScenarioScript script, ScenarioInput& input);

    // Runs the steps that need no frame (expect, joystick) and sets the input for the next frame.
    void BeforeFrame();
    // Checks whether the current step is over after the frame ran.
    void AfterFrame();

    bool Finished() const { return _failed || _next >= _script.steps.size(); }
    bool Failed() const { return _failed; }
    const std::string& failure() const { return _failure; }
    // "line 7 (walk_to Train/StartZone)": where the run stands, for time-limit messages.
    std::string Position() const;
    const ScenarioEvents& events() const { return _events; }

    // Where a tap on the object lands: its screen point through the main camera.
    static bool ScreenPointOf(GameObject& object, Vec2& screen, std::string& problem);
    // Where a tap goes: the object's screen point, or the tutorial hand's for "@hand".
    bool TapPoint(const ScenarioStep& s, Vec2& screen);
    // The player object: the first tagged "Player", else the first named "Player".
    static GameObject* FindPlayer();

private:
    void Begin();
    void Complete();
    void Fail(const std::string& what);
    bool Expect(const ScenarioStep& s);
    void SteerTowards(const ScenarioStep& s);
    GameObject* Target(const ScenarioStep& s);

    ScenarioScript _script;
    ScenarioInput& _input;
    ScenarioEvents _events;
    size_t _next = 0;
    bool _begun = false;
    int _framesInStep = 0;
    float _stepStart = 0.f;
    size_t _eventCursor = 0;  // events before it were consumed by an earlier wait
    Vec2 _tapPoint{0.f};
    // "walk_to @arrow" keeps the target the arrow showed when the walk began: the tutorial stops
    // pointing once the player arrives.
    Handle<GameObject> _walkTarget;
    TurretScenarioSteps _turret{_input};
    bool _failed = false;
    std::string _failure;
};
