#pragma once
// A geometric price rule: InitialValue × LevelMultiplier^level (see MultiplierUtils).
struct MultiplierValue {
    float InitialValue = 0.f;
    float LevelMultiplier = 1.f;
};
