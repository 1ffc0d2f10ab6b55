#pragma once
// A headless run driven by a scenario and/or ended by an event (ironhaul sim --script, --until).
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

class Engine;
class InputRecorder;

struct ScenarioRunOptions {
    std::string scriptPath;  // empty: no script
    std::string until;       // event type, or "type:value" ("level_end:win"); empty: none
    double limitSeconds = 600.0;  // game time before the run gives up
    double dt = 1.0 / 60.0;
    bool narrate = false;  // print each scene load, phase, money change and level end as it happens
    InputRecorder* recorder = nullptr;  // when set, every frame's input is recorded
};

class ScenarioRunner;
class ScenarioInput;

// One readable line per event that tells the story of a run (scene loads, phases, money, level ends).
void NarrateEvent(const nlohmann::json& event);

// A scenario played alongside another frame loop (the window's): call BeforeFrame before each
// engine tick and AfterFrame after it.
class ScenarioPlayback {
public:
    // Plays through `input`; by default straight into the input devices.
    explicit ScenarioPlayback(std::unique_ptr<ScenarioInput> input = nullptr);
    ~ScenarioPlayback();
    // False (with `error` set to "FILE:LINE: ...") when the script cannot be read or parsed.
    bool Load(const std::string& scriptPath, std::string& error);
    void BeforeFrame();
    void AfterFrame();
    bool Finished() const;
    bool Failed() const;
    std::string failure() const;

private:
    std::unique_ptr<ScenarioInput> _input;
    std::unique_ptr<ScenarioRunner> _runner;
};

// Ticks `engine` (its first scene already loaded) until the script is done and the event seen.
// Returns 0 on success, 1 when an expect fails or time runs out, 2 for an unreadable script.
int RunScenario(Engine& engine, const ScenarioRunOptions& options);
// Prints the unique scene path of every object, one per line (inactive ones marked); UI elements add
// "rect X Y W H" (screen pixels, bottom-left origin) and "drawn" when they show this frame. A first
// line "# screen W H safe-area L T R B" gives the screen they lie on.
void PrintObjects(const Engine& engine);
