#pragma once
// What the bot does while the train drives: takes an installed turret (walks to it and taps the
// interaction button it lends) and drags the crosshair onto the nearest zombie with a finger held
// down, which fires; with no turret to take, it goes for the zombies that board the deck (the
// player strikes what stands in reach).
#include <optional>
#include <string>

#include "app/bot/BotControls.h"

class DefenceTactics {
public:
    explicit DefenceTactics(BotControls& controls) : _controls(controls) {}
    void Reset();
    void Update();

private:
    void Aim(Vec2 crosshair);
    void TakeTurret(const std::string& turret);
    void FightOnDeck();

    BotControls& _controls;
    double _turretSince = -1.0;  // when the bot set out for a turret
    bool _noTurret = false;      // gave up on the turrets this drive
    int _tapWait = 0;
};
