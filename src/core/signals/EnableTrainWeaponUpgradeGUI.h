#pragma once
// Opens (true: the player entered its zone) or closes (false: the player left) the train weapon upgrade screen.
struct EnableTrainWeaponUpgradeGUI {
    bool Enable = false;
};
