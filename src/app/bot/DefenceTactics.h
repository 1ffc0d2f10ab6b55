#pragma once
// What the bot does while the train drives: takes the nearest installed turret no mechanic mans (walks to it and taps the
// interaction button it lends) and drags the crosshair onto the nearest zombie with a finger held
// down, which fires; with no turret to take, it goes for the zombies that board the deck (the
// player strikes what stands in reach).
#include <optional>
#include <set>
#include <string>

#include "app/bot/BotControls.h"

class DefenceTactics {
public:
    explicit DefenceTactics(BotControls& controls) : _controls(controls) {}
    void Reset();
    void Update();

private:
    void Aim(Vec2 crosshair);
    // The nearest free turret not given up on this drive.
    std::optional<std::string> ChooseTurret();
    void TakeTurret(const std::string& turret);
    void FightOnDeck();

    BotControls& _controls;
    std::string _turret;            // the turret the bot set out for, and when
    double _turretSince = 0.0;
    std::set<std::string> _givenUp;  // turrets it could not take this drive
    int _tapWait = 0;
};
