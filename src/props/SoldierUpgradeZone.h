#pragma once
// Standing in this zone opens the soldier upgrade screen; leaving it closes it.
#include "core/signals/EnableSoldiersUpgradeGUI.h"
#include "props/PlayerZoneSignal.h"

class SoldierUpgradeZone : public PlayerZoneSignal<EnableSoldiersUpgradeGUI> {};
