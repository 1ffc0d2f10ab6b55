#pragma once
// Standing in this zone opens the player upgrade screen; leaving it closes it.
#include "core/signals/EnablePlayerUpgradeGUI.h"
#include "props/PlayerZoneSignal.h"

class PlayerUpgradeZone : public PlayerZoneSignal<EnablePlayerUpgradeGUI> {};
