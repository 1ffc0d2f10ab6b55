#pragma once
// Opens (true: the player entered its zone) or closes (false: the player left) the player upgrade screen.
struct EnablePlayerUpgradeGUI {
    bool Enable = false;
};
