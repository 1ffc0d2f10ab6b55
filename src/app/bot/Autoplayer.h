#pragma once
// The bot: plays levels as a player would, through ScenarioInput (stick, finger, keys) and what the
// screen shows (ScreenReader), frame by frame like the scenario runner:
//   Autoplayer bot(policy, input);
//   while (...) { bot.BeforeFrame(); engine.Tick(dt); bot.AfterFrame(); }
// Upgrade phase: buys on the station by its policy, then (greedy) hires and upgrades on the upgrade
// screens, walks aboard to the start zone and starts the train. Defence: DefenceTactics.
// End of a level: presses the win or the fail screen's button.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/bot/BotControls.h"
#include "app/bot/BotPolicy.h"
#include "app/bot/DefenceTactics.h"
#include "app/bot/ScreenReader.h"
#include "app/bot/ShopOffer.h"
#include "app/scenario/ScenarioEvents.h"
#include "app/scenario/ScenarioInput.h"

class Autoplayer {
public:
    Autoplayer(BotPolicy policy, ScenarioInput& input);

    void BeforeFrame();
    void AfterFrame() {}

    BotPolicy policy() const { return _policy; }
    // What the bot bought in the level now played (zone names and screen buttons, in order); what
    // it bought where the tutorial's hand pointed is marked "tutorial:".
    const std::vector<std::string>& purchases() const { return _purchases; }
    // The money it spent by its own choice in the level now played (the tutorial's purchases aside).
    int spent() const { return _spent; }
    const ScenarioEvents& events() const { return _events; }

private:
    enum class Task { Shop, Screens, WalkAboard, PressStart, Ride };

    void ResetForLevel();
    void Upgrade();
    void Shop();
    void VisitScreens();
    void BuyOnScreen(const std::string& panel);
    // Of a container's buy buttons, the one of the kind the policy wants.
    const ScreenReader::ShownButton& ChooseButton(const std::vector<ScreenReader::ShownButton>& buttons) const;
    // "…/BuyMortar" -> "Mortar"; "" for a button of no weapon kind.
    static std::string WeaponOf(const std::string& buttonPath);
    void Board();
    void PressEndButton();
    // The boarding walk's points, in order (radius: how near is near enough).
    std::optional<Vec3> BoardingPoint(size_t step, float& radius) const;
    void StartTask(Task task);
    // Walks to the tutorial's arrow and taps its hand while it shows them; false when it shows none.
    bool FollowTutorial();
    bool TutorialLeads() const;
    // Records a purchase when the money shown falls, under the name of what was tapped last.
    void NoteSpending();
    double Since(double start) const;

    BotPolicy _policy;
    BotControls _controls;
    DefenceTactics _defence;
    ScenarioEvents _events{false};
    int _sceneLoads = -1;
    Task _task = Task::Shop;
    std::optional<ShopOffer> _target;
    std::set<std::string> _refused;  // offers that would not sell, not tried again this level
    std::vector<std::string> _purchases;
    std::string _buying;          // what the last buying tap was for
    std::optional<int> _money;    // the money shown last frame
    int _spent = 0;
    bool _screensVisited = false;  // greedy: the upgrade screens are done, platforms may be bought
    size_t _step = 0;             // boarding point, or upgrade zone being visited
    size_t _tab = 0;              // tabs of the open screen already looked at
    double _taskStart = 0.0;      // when the current task, walk or visit began
    double _lastTap = -1.0;
    double _endShown = -1.0;      // when the win or fail screen appeared
    double _handSeen = -1.0;      // when the tutorial hand appeared where it points now
};
