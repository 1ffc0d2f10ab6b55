#pragma once
// The level table of an upgrade configuration: rows of `Level` (each with an int32 `Level` index
// and a float `Price`), looked up with the level clamped to the table. TotalLevels is the number
// of steps a track can take (rows − 1); an empty table reads default rows.
#include <algorithm>
#include <vector>

template <class Level>
class UpgradeTable {
public:
    std::vector<Level> Levels;  // asset data; row 0 is the unupgraded state

    int TotalLevels() const { return static_cast<int>(Levels.size()) - 1; }
    // A level read from the save, clamped into the table: a broken or edited save can neither show
    // nor buy a level outside it.
    int LevelOf(int stored) const { return std::clamp(stored, 0, std::max(TotalLevels(), 0)); }
    // The row's price truncated toward zero.
    int Price(int level) const { return static_cast<int>(Row(level).Price); }
    // Authoring: numbers the rows by index.
    void OnUpdateConfigs() {
        for (size_t i = 0; i < Levels.size(); ++i) Levels[i].Level = static_cast<decltype(Levels[i].Level)>(i);
    }

protected:
    const Level& Row(int level) const {
        static const Level empty;
        if (Levels.empty()) return empty;
        return Levels[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(Levels.size()) - 1))];
    }
};
