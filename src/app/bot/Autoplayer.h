#pragma once
// The bot: plays levels as a player would, through ScenarioInput (stick, finger, keys) and what the
// screen shows (ScreenReader), frame by frame like the scenario runner:
//   Autoplayer bot(policy, input);
//   while (...) { bot.BeforeFrame(); engine.Tick(dt); bot.AfterFrame(); }
// Upgrade phase: buys by its policy, walks aboard to the start zone and starts the train.
// End of a level: presses the win or the fail screen's button.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/bot/BotPolicy.h"
#include "app/bot/ShopOffer.h"
#include "app/scenario/ScenarioEvents.h"
#include "app/scenario/ScenarioInput.h"

class Autoplayer {
public:
    Autoplayer(BotPolicy policy, ScenarioInput& input);

    void BeforeFrame();
    void AfterFrame() {}

    BotPolicy policy() const { return _policy; }
    // What the bot bought in the level now played (zone names, in order).
    const std::vector<std::string>& purchases() const { return _purchases; }
    const ScenarioEvents& events() const { return _events; }

private:
    enum class Task { Shop, WalkAboard, PressStart, Ride };

    void ResetForLevel();
    void Upgrade();
    void Shop();
    void Board();
    // The boarding walk's points, in order (radius: how near is near enough).
    std::optional<Vec3> BoardingPoint(size_t step, float& radius) const;
    void PressEndButton();
    // Steers towards the point; true once within radius (the stick then lets go).
    bool WalkTo(Vec3 target, float radius);
    void Tap(const std::string& path);
    void Stop() { _input.SetJoystick({0.f, 0.f}); }
    // Walks to the tutorial's arrow and taps its hand while it shows them; false when it shows none.
    bool FollowTutorial();
    double Since(double start) const;

    BotPolicy _policy;
    ScenarioInput& _input;
    ScenarioEvents _events{false};
    int _sceneLoads = -1;
    Task _task = Task::Shop;
    std::optional<ShopOffer> _target;
    std::set<std::string> _refused;  // offers that would not sell, not tried again this level
    std::vector<std::string> _purchases;
    size_t _waypoint = 0;
    double _taskStart = 0.0;
    double _endShown = -1.0;  // when the win or fail screen appeared
    double _handSeen = -1.0;  // when the tutorial hand appeared where it points now
    std::optional<Vec2> _fingerDown;
};
