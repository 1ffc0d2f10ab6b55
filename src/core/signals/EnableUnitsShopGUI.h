#pragma once
// Opens (true: the player entered its zone) or closes (false: the player left) the units shop screen.
struct EnableUnitsShopGUI {
    bool Enable = false;
};
