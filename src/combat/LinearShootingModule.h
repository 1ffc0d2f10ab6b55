#pragma once
// The Gatling's and the hand guns' module: fires LinearProjectiles.
#include "combat/HomingShootingModule.h"

class LinearShootingModule : public HomingShootingModule {};
