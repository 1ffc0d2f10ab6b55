#pragma once
// One line of an upgrade or hire screen, as the screen reads it from its manager: the level reached
// (for a hire line, the number hired), the price of the next step, whether a step is possible now,
// and the step itself. The screen charges the money, never the manager.
#include <functional>
#include <string>

struct UpgradeLine {
    std::string Name;    // track or unit name in the event stream: "Player_Damage", "Soldier"
    bool IsHire = false;  // hire lines report a "hire" event, the others an "upgrade" event
    std::function<int()> Level;
    std::function<int()> Price;
    std::function<bool()> CanStep;
    std::function<void()> Step;
};
