#pragma once
// Standing in this zone opens the shop for hiring soldiers and mechanics; leaving it closes it.
#include "core/signals/EnableUnitsShopGUI.h"
#include "props/PlayerZoneSignal.h"

class UnitsShopUpgradeZone : public PlayerZoneSignal<EnableUnitsShopGUI> {};
