/*
 * Checks that an upgrade track reads its saved level within the rows of its table, prices the next
 * step, and changes the save only when a step is possible. The fixture's record names the key, and
 * each case writes a level through it before building the track.
 */
#include <optional>
#include <vector>

#include "SaveFixture.h"
#include "save/IntSaveData.h"
#include "save/UpgradeTrack.h"
#include "util/UpgradeTable.h"

namespace {
struct Row {
    int Level = 0;
    float Price = 0;
};
using Table = UpgradeTable<Row>;

class UpgradeTrackTest : public SaveFixture {
protected:
    IntSaveData level;
    void SetUp() override {
        // The base fixture has to install the fresh store first, so that it is in place for the
        // record.
        SaveFixture::SetUp();
        level.SavableName = SavableName::Unit_Health;
        level.UnitID = UnitID::Soldier;
    }
};
}  // namespace

TEST_F(UpgradeTrackTest, ReadsAndStepsTheSavedLevelWithinItsTable) {
    // Three rows: two steps, priced 10.9 and 20 (truncated toward zero).
    const std::vector<Row> three = {{0, 0}, {0, 10.9f}, {0, 20}};
    // The price comes from the row after the current level: level 0 reads 10.9 and gives 10.
    // Reading never repairs the save, so 9 stays 9, while a step from -4 counts from the clamped 0
    // and stores 1.
    struct Case {
        const char* what;
        std::optional<std::vector<Row>> rows;  // nullopt: no table at all
        int stored;
        int level, price;
        bool canUpgrade;
        int storedAfterStep;
    } cases[] = {
        {"fresh track", three, 0, 0, 10, true, 1},
        {"one below the top", three, 1, 1, 20, true, 2},
        {"at the top: the last row's price, no step", three, 2, 2, 20, false, 2},
        {"edited save beyond the table reads the top", three, 9, 2, 20, false, 9},
        {"edited negative save reads level 0", three, -4, 0, 10, true, 1},
        {"empty table", std::vector<Row>{}, 0, 0, 0, false, 0},
        {"no table", std::nullopt, 3, 0, 0, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table table;
        if (c.rows) table.Levels = *c.rows;
        level.SetValue(c.stored);
        const UpgradeTrack<Table> track(c.rows ? &table : nullptr, level);
        EXPECT_EQ(track.Level(), c.level);
        EXPECT_EQ(track.Price(), c.price);
        EXPECT_EQ(track.CanUpgrade(), c.canUpgrade);
        EXPECT_EQ(track.Upgrade(), c.canUpgrade);
        EXPECT_EQ(level.GetValue(), c.storedAfterStep);
    }
}

TEST_F(UpgradeTrackTest, AStepIsSavedUnderTheRecordsKey) {
    Table table;
    table.Levels = {{0, 0}, {0, 5}};
    UpgradeTrack<Table>(&table, level).Upgrade();
    // The step is a temporary write, so it must be committed before the store shows it.
    Save().SaveTemporaryData();
    EXPECT_EQ(Stored("Unit_Health_Soldier"), 1);
}
