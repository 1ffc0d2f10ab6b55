#pragma once
// Measures a bot run for the balance report (this is the harness, not the bot: it may look behind
// the screen). Writes JSON lines: one "level" row per level played, and a "sample" row each second of
// a drive with the money, the player's health and the zombies alive. A level's row is written once
// the next level loads (or the run ends), so that it holds the money after the level, reward included.
#include <cstdio>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/scenario/ScopedEventListener.h"

class Autoplayer;

class RunStats {
public:
    RunStats(const Autoplayer& bot, const std::string& path);
    ~RunStats();
    RunStats(const RunStats&) = delete;
    RunStats& operator=(const RunStats&) = delete;
    bool open() const { return _file != nullptr; }
    // Call once per frame, after the tick.
    void AfterFrame();
    // Closes the file: empty when every row reached it, else why the measurements are incomplete.
    std::string Close();

private:
    void OnEvent(const nlohmann::json& e);
    void Write(const nlohmann::json& row);
    // Writes the last level's row with the money it left the player.
    void FlushLevelRow(int moneyAfter);

    const Autoplayer& _bot;
    std::FILE* _file = nullptr;
    std::string _path;
    int _errno = 0;  // of the first row that could not be written
    int _level = -1;
    std::map<int, int> _attempts;
    int _money = 0, _moneyStart = 0;
    bool _driving = false;
    double _driveStart = 0.0, _nextSample = 0.0;
    float _lastHealth = -1.f;
    float _maxHealth = 0.f;
    std::optional<nlohmann::json> _pendingRow;  // the last level's row, waiting for its money after
    double _damageTaken = 0.0;
    std::map<std::string, int> _kills;  // by the kind of weapon that dealt the last blow
    std::optional<ScopedEventListener> _listener;  // last: removed before the fields it writes
};
