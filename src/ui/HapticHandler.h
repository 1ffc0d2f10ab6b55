#pragma once
// A light haptic tick for scene controls, played only while the player's haptic setting is on.
class HapticHandler {
public:
    static void SmallHaptic();
};
