#pragma once
// One upgrade track: a saved level stepped through a level table (an UpgradeTable). Every upgrade
// stat of the game (player, soldiers, train weapons) reads its level, price and next step here, so
// the clamping and the top-of-table rule are written once. Without a table the track reads level 0,
// price 0 and cannot step.
#include "save/IntSaveData.h"

template <class Table>
class UpgradeTrack {
public:
    UpgradeTrack(const Table* table, const IntSaveData& level) : _table(table), _level(level) {}

    // The saved level clamped into the table: an edited save can neither show nor buy beyond it.
    int Level() const { return _table ? _table->LevelOf(_level.GetValue()) : 0; }
    bool CanUpgrade() const { return _table && Level() < _table->TotalLevels(); }
    // The price of the next level (the last row's at the top).
    int Price() const { return _table ? _table->Price(Level() + 1) : 0; }
    // Saves the next level; false, and nothing saved, when the track is at its top.
    bool Upgrade() const {
        if (!CanUpgrade()) return false;
        _level.SetValue(Level() + 1);
        return true;
    }

private:
    const Table* _table;
    const IntSaveData& _level;
};
