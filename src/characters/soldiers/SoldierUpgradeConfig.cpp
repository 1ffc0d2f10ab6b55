/*
 * Reads single columns of the row that Row returns for a level. SoldiersManager passes the health
 * level to Health and the damage level to the other lookups.
 */
#include "characters/soldiers/SoldierUpgradeConfig.h"

float SoldierUpgradeConfig::Health(int level) const { return Row(level).Health; }
float SoldierUpgradeConfig::FireDelay(int level) const { return Row(level).FireDealy; }
float SoldierUpgradeConfig::FireDamage(int level) const { return Row(level).FireDamage; }
float SoldierUpgradeConfig::MeleeDamage(int level) const { return Row(level).MeleeDamage; }
CharacterWeaponID SoldierUpgradeConfig::RangedWeaponID(int level) const { return Row(level).RangedWeaponID; }
CharacterWeaponID SoldierUpgradeConfig::MeleeWeaponID(int level) const { return Row(level).MeleeWeaponID; }
