#include "save/SaveManager.h"

#include <memory>

#include "platform/Log.h"
#include "save/BoolSaveData.h"
#include "save/SaveDataDependencies.h"
#include "SaveFixture.h"

namespace {
// A flag on an arbitrary key: a Wagon_Bought record whose id is the wagon number.
BoolSaveData Flag(int wagon, SaveMode mode) {
    BoolSaveData flag;
    flag.SaveMode = mode;
    flag.WagonID = static_cast<WagonID>(wagon);
    return flag;
}
std::string FlagKey(int wagon) { return Flag(wagon, SaveMode::Instant).SavableStringID(); }

SaveDataDependencies RuleOn(std::initializer_list<BoolSaveData> flags) {
    SaveDataDependencies rule;
    rule._dependencies = flags;
    return rule;
}
}  // namespace

using SaveManagerTest = SaveFixture;

TEST_F(SaveManagerTest, TemporaryValuesShadowTheStoreUntilCommitted) {
    EXPECT_EQ(Save().GetValue("k", SaveMode::Temporary), 0);
    EXPECT_EQ(Save().GetValue("k", SaveMode::Instant), 0);
    PlayerPrefs::SetInt("k", 3);
    EXPECT_EQ(Save().GetValue("k", SaveMode::Temporary), 3) << "read-through to the stored value";

    Save().SetValue("k", 5, SaveMode::Temporary);
    EXPECT_EQ(Save().GetValue("k", SaveMode::Temporary), 5);
    EXPECT_EQ(Save().GetValue("k", SaveMode::Instant), 3);
    EXPECT_EQ(Stored("k"), 3);

    Save().SaveTemporaryData();
    EXPECT_EQ(Stored("k"), 5);
    EXPECT_TRUE(Save().TemporaryData().empty());

    Save().SetValue("neg", -30, SaveMode::Instant);
    Save().SetValue("negTemp", -7, SaveMode::Temporary);
    EXPECT_EQ(Save().GetValue("neg", SaveMode::Temporary), -30);
    EXPECT_EQ(Save().GetValue("negTemp", SaveMode::Temporary), -7);
}

TEST_F(SaveManagerTest, TemporaryWriteAndCommitBothNotify) {
    // One rule reads the flag temporarily (released by the temporary write), one instantly (by the commit).
    auto temporaryRule = RuleOn({Flag(1, SaveMode::Temporary)});
    auto instantRule = RuleOn({Flag(1, SaveMode::Instant)});
    int temporaryRuns = 0, instantRuns = 0;
    temporaryRule.SubOnUpdate([&] { ++temporaryRuns; });
    instantRule.SubOnUpdate([&] { ++instantRuns; });

    Save().SetValue(FlagKey(1), 1, SaveMode::Temporary);
    EXPECT_EQ(temporaryRuns, 1);
    EXPECT_EQ(instantRuns, 0);
    Save().SaveTemporaryData();
    EXPECT_EQ(instantRuns, 1);
}

TEST_F(SaveManagerTest, SingleKeyCommitAndClears) {
    Save().SetValue("a", 1, SaveMode::Temporary);
    Save().SetValue("b", 2, SaveMode::Temporary);
    Save().SaveTemporaryData("a");
    EXPECT_EQ(Stored("a"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(Save().TemporaryData(), (SaveTable{{"b", 2}}));

    // A key without a temporary entry: nothing is written and nobody is told.
    PlayerPrefs::SetInt(FlagKey(2), 1);
    auto rule = RuleOn({Flag(2, SaveMode::Instant)});
    int runs = 0;
    rule.SubOnUpdate([&] { ++runs; });
    Save().SaveTemporaryData(FlagKey(2));
    EXPECT_EQ(runs, 0);

    // Clearing never notifies either.
    Save().SetValue(FlagKey(3), 1, SaveMode::Temporary);
    auto rule3 = RuleOn({Flag(3, SaveMode::Instant)});
    PlayerPrefs::SetInt(FlagKey(3), 1);
    rule3.SubOnUpdate([&] { ++runs; });
    Save().ClearTemporaryData(FlagKey(3));
    Save().ClearTemporaryData("b");
    Save().ClearTemporaryData("never");
    EXPECT_TRUE(Save().TemporaryData().empty());
    Save().SetValue("c", 3, SaveMode::Temporary);
    Save().ClearTemporaryData();
    EXPECT_TRUE(Save().TemporaryData().empty());
    EXPECT_EQ(runs, 0);
}

TEST_F(SaveManagerTest, InitializeDropsTemporaryValuesAndKeepsStoredOnes) {
    Save().SetValue("temp", 5, SaveMode::Temporary);
    Save().SetValue("kept", 6, SaveMode::Instant);
    SaveManager::Initialize();
    SaveManager::Initialize();
    EXPECT_TRUE(Save().TemporaryData().empty());
    EXPECT_EQ(Save().GetValue("temp", SaveMode::Temporary), 0);
    EXPECT_EQ(Save().GetValue("kept", SaveMode::Temporary), 6);
}

TEST_F(SaveManagerTest, CommitAlsoCommitsWhatItsNotificationsWriteTemporarily) {
    // Flag 1 is committed first (keys commit in order); its rule writes a new key and rewrites flag 3,
    // which is still waiting in the same commit with its old value.
    Save().SetValue(FlagKey(1), 1, SaveMode::Temporary);
    Save().SetValue(FlagKey(3), 10, SaveMode::Temporary);
    auto rule = RuleOn({Flag(1, SaveMode::Instant)});
    rule.SubOnUpdate([&] {
        Save().SetValue("written_during_commit", 7, SaveMode::Temporary);
        Save().SetValue(FlagKey(3), 11, SaveMode::Temporary);
    });
    Save().SaveTemporaryData();
    EXPECT_EQ(Stored(FlagKey(1)), 1);
    EXPECT_EQ(Stored("written_during_commit"), 7);
    EXPECT_EQ(Stored(FlagKey(3)), 11);
    EXPECT_TRUE(Save().TemporaryData().empty());

    // The single-key commit keeps a value that its notification wrote again.
    Save().SetValue(FlagKey(5), 1, SaveMode::Temporary);
    auto rule5 = RuleOn({Flag(5, SaveMode::Instant)});
    rule5.SubOnUpdate([&] { Save().SetValue(FlagKey(5), 2, SaveMode::Temporary); });
    Save().SaveTemporaryData(FlagKey(5));
    EXPECT_EQ(Stored(FlagKey(5)), 1);
    EXPECT_EQ(Save().GetValue(FlagKey(5), SaveMode::Temporary), 2);
}

TEST_F(SaveManagerTest, CommitThatNeverSettlesStopsAndSaysSo) {
    // Each committed flag wakes a rule that writes the next flag temporarily: a chain longer than
    // the commit allows rounds for.
    constexpr int Chain = 24;
    std::vector<std::unique_ptr<SaveDataDependencies>> rules;
    for (int i = 0; i < Chain; ++i) rules.push_back(std::make_unique<SaveDataDependencies>(RuleOn({Flag(i, SaveMode::Instant)})));
    std::function<void(int)> arm = [&](int i) {
        if (i >= Chain - 1) return;
        rules[i]->SubOnUpdate([&, i] {
            arm(i + 1);
            Save().SetValue(FlagKey(i + 1), 1, SaveMode::Temporary);
        });
    };
    arm(0);
    Save().SetValue(FlagKey(0), 1, SaveMode::Temporary);
    LogCapture log;
    Save().SaveTemporaryData();
    EXPECT_EQ(Stored(FlagKey(15)), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey(FlagKey(16)));
    EXPECT_EQ(Save().GetValue(FlagKey(16), SaveMode::Temporary), 1) << "left temporary, not lost";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "left uncommitted"));
}
