#pragma once
// The fight on the event stream, so a script can see what a fight does (docs/content.md):
//   target  {"unit", "object", "target", "target_kind"}  a turret, zombie or soldier picked a target
//   shot    {"unit", "object"}                            a gun fired (Gatling, Mortar, Tesla, Soldier)
//   state   {"unit", "object", "from", "to"}              an enemy's state machine changed state
//   swing   {"window", "weapon"}                          the player's damage window opened or closed
// Each is written only while the stream is open.
#include <string>

class IDamageable;

namespace FightEvents {
// "Soldier_2" -> "soldier": an object's name without its number, lower case.
std::string KindOf(const std::string& name);
void Target(const std::string& unit, const std::string& object, const IDamageable* target);
void Shot(const std::string& unit, const std::string& object);
void State(const std::string& unit, const std::string& object, const std::string& from, const std::string& to);
void Swing(bool open, const std::string& weapon);
}  // namespace FightEvents
