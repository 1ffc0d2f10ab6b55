#pragma once
// The scene object name of a damageable, for the event stream ("" for none).
#include <string>

class IDamageable;

std::string DamageableName(const IDamageable* damageable);
