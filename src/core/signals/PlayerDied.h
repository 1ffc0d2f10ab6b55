#pragma once
// The player's health ran out; the level decides what that means (a lost drive, or nothing after the
// finish).
struct PlayerDied {};
