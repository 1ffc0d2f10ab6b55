#pragma once
// Opens (true: the player entered its zone) or closes (false: the player left) the soldier upgrade screen.
struct EnableSoldiersUpgradeGUI {
    bool Enable = false;
};
