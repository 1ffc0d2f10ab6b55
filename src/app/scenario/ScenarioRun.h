#pragma once
// A headless run driven by a scenario and/or ended by an event (ironhaul sim --script, --until).
#include <string>

class Engine;

struct ScenarioRunOptions {
    std::string scriptPath;  // empty: no script
    std::string until;       // event type, or "type:value" ("level_end:win"); empty: none
    double limitSeconds = 600.0;  // game time before the run gives up
    double dt = 1.0 / 60.0;
};

// Ticks `engine` (its first scene already loaded) until the script is done and the event seen.
// Returns 0 on success, 1 when an expect fails or time runs out, 2 for an unreadable script.
int RunScenario(Engine& engine, const ScenarioRunOptions& options);
// Prints the unique scene path of every object, one per line (inactive ones marked).
void PrintObjects(const Engine& engine);
