#pragma once
// Standing in this zone opens the train weapon upgrade screen; leaving it closes it.
#include "core/signals/EnableTrainWeaponUpgradeGUI.h"
#include "props/PlayerZoneSignal.h"

class TrainWeaponUpgradeZone : public PlayerZoneSignal<EnableTrainWeaponUpgradeGUI> {};
