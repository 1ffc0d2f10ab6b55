#pragma once
// The turret commands of a scenario, played through the input devices like the rest:
//   seat OBJECT          walk into the turret's zone and press the interaction button it lends
//   aim OBJECT|nearest   drag the crosshair until it covers the object (or the nearest enemy on
//                        screen), where it stands on the ground
//   fire SECONDS         hold interact (a finger on the aiming panel and space) for SECONDS, keeping
//                        the crosshair on the aimed target; after "aim nearest" the next nearest
//                        enemy is taken once the target dies
#include <string>

#include "app/scenario/ScenarioInput.h"
#include "app/scenario/ScenarioScript.h"
#include "platform/Handle.h"
#include "platform/Math.h"

class GameObject;
class HealthManager;

class TurretScenarioSteps {
public:
    enum class Result { Running, Done, Failed };

    explicit TurretScenarioSteps(ScenarioInput& input) : _input(input) {}

    // `frame` counts the frames of the step so far; `elapsed` its game seconds.
    Result Seat(const ScenarioStep& s, int frame, float elapsed, std::string& problem);
    Result Aim(const ScenarioStep& s, int frame, float elapsed, std::string& problem);
    Result Fire(const ScenarioStep& s, int frame, float elapsed, std::string& problem);

private:
    bool PickTarget(const std::string& name, std::string& problem);
    bool TargetScreenPoint(Vec2& screen) const;
    // Moves the held finger so the crosshair closes on `screen`; true once it covers it.
    bool DragCrosshairTowards(Vec2 screen);
    void Release();

    ScenarioInput& _input;
    Handle<HealthManager> _target;
    bool _nearest = false;
    bool _fingerDown = false;
    Vec2 _finger{0.f};
    Vec2 _tapPoint{0.f};
    int64_t _releasedFrame = -1;
};
