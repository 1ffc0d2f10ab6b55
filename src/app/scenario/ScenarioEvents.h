#pragma once
// Records the event stream of a run for the scenario runner: what has happened (to wait on)
// and the latest phase, money and scene (to check with expect).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/scenario/EnemyCounts.h"

class ScenarioEvents {
public:
    // Without history only the latest phase, money and scene are kept (long bot runs).
    explicit ScenarioEvents(bool keepHistory = true);
    ~ScenarioEvents();
    ScenarioEvents(const ScenarioEvents&) = delete;
    ScenarioEvents& operator=(const ScenarioEvents&) = delete;

    void Record(const nlohmann::json& line);

    // The phase last started in the current scene ("" before the first, and after a scene load).
    const std::string& phase() const { return _phase; }
    std::optional<int> money() const { return _money; }
    int sceneIndex() const { return _scene; }
    // The tutorial step last announced in the current scene ("" when none).
    const std::string& tutorialStep() const { return _tutorialStep; }
    const EnemyCounts& enemies() const { return _enemies; }
    // Scene loads seen, reloads of the same scene included.
    int sceneLoads() const { return _loads; }
    size_t count() const { return _events.size(); }

    // Index of the first event at or after `from` of that type whose main value (index, phase,
    // result, value, key) matches `value` (any, when empty); -1 when none.
    int Find(size_t from, const std::string& type, const std::string& value = {}) const;
    // "type:value" form, as --until takes it.
    int FindSpec(size_t from, const std::string& pattern) const;

private:
    std::vector<nlohmann::json> _events;
    std::string _phase;
    std::string _tutorialStep;
    std::optional<int> _money;
    int _scene = -1;
    EnemyCounts _enemies;
    int _loads = 0;
    int _token = 0;
    bool _keepHistory = true;
};
