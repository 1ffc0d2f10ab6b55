#pragma once
// The Tesla coil's module: fires ElectricProjectiles that hop from enemy to enemy.
#include "combat/HomingShootingModule.h"

class ElectricShootingModule : public HomingShootingModule {};
