/*
 * Checks which key text each save record builds, and how flags, integers and the money balance are
 * read and written through those keys. Records with the same key and mode share one value. A
 * temporary write shadows the store until it is committed, while an instant write goes straight to
 * the store. The expected texts are literals, so a renamed or reordered enumerator fails here
 * instead of losing saved progress. The last test adds a scene whose listener reads the balance
 * back at the moment a change is announced.
 */
#include <set>

#include "SaveFixture.h"
#include "save/BoolSaveData.h"
#include "save/CharacterWeaponID.h"
#include "save/IntSaveData.h"
#include "save/PlayerMoney.h"

using SaveRecordsTest = SaveFixture;

namespace {
// Spelled out here, not taken from the code: these texts are stored keys and must never change.
const std::vector<std::string> Wagons = {"Wagon_1", "Wagon_2", "Wagon_3", "Wagon_4"};
// The order matters as much as the spelling: the tests cast an index to PlatformID, so index 7
// must be Wagon_2_BL. A platform inserted in the middle of the enum would shift the later ones and
// fail.
const std::vector<std::string> Platforms = {
    "Wagon_1_FR", "Wagon_1_FL", "Wagon_1_BR", "Wagon_1_BL", "Wagon_2_FR", "Wagon_2_FL", "Wagon_2_BR", "Wagon_2_BL",
    "Wagon_3_FR", "Wagon_3_FL", "Wagon_3_BR", "Wagon_3_BL", "Wagon_4_FR", "Wagon_4_FL", "Wagon_4_BR", "Wagon_4_BL"};
const std::vector<std::string> Units = {"Player", "Soldier", "Mechanic"};
const std::vector<std::string> Weapons = {"None", "Gatling", "Mortar", "Tesla"};
}  // namespace

TEST_F(SaveRecordsTest, EveryKeyShape) {
    std::set<std::string> keys;
    // Besides comparing the text, this collects each key in a set, so that the count at the end of
    // the test can show that no two records share a key.
    auto expectKey = [&](const SaveData& record, const std::string& expected) {
        EXPECT_EQ(record.SavableStringID(), expected);
        keys.insert(record.SavableStringID());
    };
    SaveData r;
    // Fill every field that the name does not use with something else, to show it is ignored.
    r.WagonID = WagonID::Wagon_3;
    r.PlatformID = PlatformID::Wagon_2_BL;
    r.UnitID = UnitID::Mechanic;
    r.TrainWeaponID = TrainWeaponID::Tesla;
    r.WeaponInstalledWagonID = WagonID::Wagon_2;
    r.WeaponInstalledPlatformID = PlatformID::Wagon_4_FL;

    // Each family starts from a copy of the filled record and changes just its name and its own
    // id, so an id leaking in from another field would show up in the text.
    SaveData wagon = r;
    wagon.SavableName = SavableName::Wagon_Bought;
    for (size_t i = 0; i < Wagons.size(); ++i) {
        wagon.WagonID = static_cast<WagonID>(i);
        expectKey(wagon, "Wagon_Bought_" + Wagons[i]);
    }
    SaveData platform = r;
    platform.SavableName = SavableName::Platform_Bought;
    for (size_t i = 0; i < Platforms.size(); ++i) {
        platform.PlatformID = static_cast<PlatformID>(i);
        expectKey(platform, "Platform_Bought_" + Platforms[i]);
    }
    const std::vector<std::pair<SavableName, std::string>> unitNames = {
        {SavableName::Unit_Number, "Unit_Number"}, {SavableName::Unit_Health, "Unit_Health"}, {SavableName::Unit_Damage, "Unit_Damage"}};
    for (const auto& [name, text] : unitNames) {
        SaveData unit = r;
        unit.SavableName = name;
        for (size_t i = 0; i < Units.size(); ++i) {
            unit.UnitID = static_cast<UnitID>(i);
            expectKey(unit, text + "_" + Units[i]);
        }
    }
    const std::vector<std::pair<SavableName, std::string>> weaponNames = {{SavableName::TrainWeapon_FireRate, "TrainWeapon_FireRate"},
                                                                          {SavableName::TrainWeapon_Damage, "TrainWeapon_Damage"},
                                                                          {SavableName::TrainWeapon_Overheat, "TrainWeapon_Overheat"}};
    for (const auto& [name, text] : weaponNames) {
        SaveData weapon = r;
        weapon.SavableName = name;
        for (size_t i = 0; i < Weapons.size(); ++i) {
            weapon.TrainWeaponID = static_cast<TrainWeaponID>(i);
            expectKey(weapon, text + "_" + Weapons[i]);
        }
    }
    // Both places build keys with the same prefix. The place decides which of the two installed
    // ids is appended, so the unused id keeps a misleading value during each loop.
    SaveData installed = r;
    installed.SavableName = SavableName::TrainWrapon_Installed;
    installed.TrainWeaponPlace = TrainWeaponPlace::Wagon;
    for (size_t i = 0; i < Wagons.size(); ++i) {
        installed.WeaponInstalledWagonID = static_cast<WagonID>(i);
        expectKey(installed, "TrainWrapon_Installed_" + Wagons[i]);
    }
    installed.TrainWeaponPlace = TrainWeaponPlace::Platform;
    for (size_t i = 0; i < Platforms.size(); ++i) {
        installed.WeaponInstalledPlatformID = static_cast<PlatformID>(i);
        expectKey(installed, "TrainWrapon_Installed_" + Platforms[i]);
    }
    // 4 wagons, 16 platforms, 3 unit names times 3 units, 3 weapon names times 4 weapons and 4 +
    // 16 installed places make 61. The set drops duplicates, so a smaller size means two records
    // collided on one key.
    EXPECT_EQ(keys.size(), 4u + 16 + 3 * 3 + 3 * 4 + 20);
}

TEST_F(SaveRecordsTest, DefaultsUndeclaredValuesAndClassification) {
    EXPECT_EQ(SaveData().SavableStringID(), "Wagon_Bought_Wagon_1");

    SaveData odd;
    // An id without a declared name is written as its number, so a cast 7 gives "Wagon_Bought_7"
    // and still has a usable key.
    odd.WagonID = static_cast<WagonID>(7);
    EXPECT_EQ(odd.SavableStringID(), "Wagon_Bought_7");
    odd.SavableName = SavableName::TrainWrapon_Installed;
    odd.TrainWeaponPlace = static_cast<TrainWeaponPlace>(5);  // any place but Wagon uses the platform id
    odd.WeaponInstalledPlatformID = static_cast<PlatformID>(-3);
    EXPECT_EQ(odd.SavableStringID(), "TrainWrapon_Installed_-3");

    struct Case {
        SavableName name;
        TrainWeaponPlace place;
        bool wagon, platform, unit, upgrade, installed, installedWagon, installedPlatform;
    };
    // The place counts only together with the installed name: Wagon_Bought with place Wagon must
    // not classify as an installed wagon weapon. In the last two rows the name is the same and the
    // place alone moves the answer.
    const Case cases[] = {
        {SavableName::Wagon_Bought, TrainWeaponPlace::Wagon, true, false, false, false, false, false, false},
        {SavableName::Platform_Bought, TrainWeaponPlace::Wagon, false, true, false, false, false, false, false},
        {SavableName::Unit_Damage, TrainWeaponPlace::Wagon, false, false, true, false, false, false, false},
        {SavableName::TrainWeapon_Overheat, TrainWeaponPlace::Wagon, false, false, false, true, false, false, false},
        {SavableName::TrainWrapon_Installed, TrainWeaponPlace::Wagon, false, false, false, false, true, true, false},
        {SavableName::TrainWrapon_Installed, TrainWeaponPlace::Platform, false, false, false, false, true, false, true},
    };
    for (const auto& c : cases) {
        SaveData d;
        d.SavableName = c.name;
        d.TrainWeaponPlace = c.place;
        SCOPED_TRACE(d.SavableStringID());
        EXPECT_EQ(d.IsWagon(), c.wagon);
        EXPECT_EQ(d.IsPlatform(), c.platform);
        EXPECT_EQ(d.IsUnit(), c.unit);
        EXPECT_EQ(d.IsTrainWeaponUpgrade(), c.upgrade);
        EXPECT_EQ(d.IsTrainWeaponInstalled(), c.installed);
        EXPECT_EQ(d.IsTrainWeaponInstalledWagon(), c.installedWagon);
        EXPECT_EQ(d.IsTrainWeaponInstalledPlatform(), c.installedPlatform);
    }
}

TEST_F(SaveRecordsTest, NamesParseBackForContentFiles) {
    PlatformID p{};
    EXPECT_TRUE(TryParseEnum("Wagon_3_BL", p));
    EXPECT_EQ(p, PlatformID::Wagon_3_BL);
    SavableName n{};
    EXPECT_TRUE(TryParseEnum("TrainWrapon_Installed", n));
    // Only the spelling used in the stored keys parses; the similar one is refused, so a content
    // file using it is not silently matched.
    EXPECT_FALSE(TryParseEnum("TrainWeapon_Installed", n));
    CharacterWeaponID w{};
    EXPECT_TRUE(TryParseEnum("RocketLauncher", w));
    EXPECT_EQ(static_cast<int>(w), 12);
    // A text of digits parses as the enumerator's number, but an empty text or digits followed by
    // a letter is refused.
    EXPECT_TRUE(TryParseEnum("12", w));
    EXPECT_FALSE(TryParseEnum("", w));
    EXPECT_FALSE(TryParseEnum("1x", w));
}

TEST_F(SaveRecordsTest, FlagsReadTrueOnlyForOne) {
    BoolSaveData flag;
    flag.SaveMode = SaveMode::Instant;
    // Only exactly 1 counts as true. Another nonzero number such as 2 or -1 reads as false, unlike
    // the usual C++ conversion to bool.
    for (const auto& [stored, expected] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}, {-1, false}}) {
        PlayerPrefs::SetInt("Wagon_Bought_Wagon_1", stored);
        EXPECT_EQ(flag.GetValue(), expected) << stored;
    }
    BoolSaveData temporary;  // same key, temporary mode
    temporary.SetValue(false);
    // The store still holds the -1 from the last pass of the loop, because the temporary write
    // does not reach it.
    EXPECT_EQ(Stored("Wagon_Bought_Wagon_1"), -1);
    EXPECT_FALSE(temporary.GetValue());
    temporary.SetValue(true);
    EXPECT_TRUE(temporary.GetValue());
    // The instant flag reads past the temporary true and sees the stored -1, so the two records
    // disagree although they share a key.
    EXPECT_FALSE(flag.GetValue());
    flag.SetValue(true);
    EXPECT_EQ(Stored("Wagon_Bought_Wagon_1"), 1);
}

TEST_F(SaveRecordsTest, IntegersShareTheirKeyWithinAMode) {
    IntSaveData a, b;
    a.SavableName = b.SavableName = SavableName::Unit_Number;
    a.UnitID = b.UnitID = UnitID::Soldier;
    a.WagonID = WagonID::Wagon_4;  // not part of this key
    a.SetValue(2);
    a.IncrementValue(3);
    EXPECT_EQ(b.GetValue(), 5);
    // 2 + 3 gave 5, and 5 - 7 gives -2: a decrement through one record is visible through the
    // other, and the value may go below zero.
    b.DecrementValue(7);
    EXPECT_EQ(a.GetValue(), -2);
    EXPECT_FALSE(PlayerPrefs::HasKey("Unit_Number_Soldier")) << "temporary until committed";
    // The copy addresses the same key but reads only the store, so it sees 0 until the commit and
    // -2 afterwards.
    IntSaveData instant = a;
    instant.SaveMode = SaveMode::Instant;
    EXPECT_EQ(instant.GetValue(), 0);
    Save().SaveTemporaryData();
    EXPECT_EQ(instant.GetValue(), -2);

    instant.SetValue(INT32_MAX);
    instant.IncrementValue(1);
    EXPECT_EQ(instant.GetValue(), INT32_MIN) << "wraps like a 32-bit integer";
}

TEST_F(SaveRecordsTest, MoneyInEitherMode) {
    PlayerPrefs::SetInt("PlayerMoney", 100);
    PlayerMoney temporary;  // components that make their own get Temporary
    EXPECT_EQ(temporary.SaveMode, SaveMode::Temporary);
    // 100 + 20 - 200 = -80. The first temporary change starts from the stored 100, and the later
    // one from the temporary result.
    temporary.AddMoney(20);
    temporary.DecrementMoney(200);
    EXPECT_EQ(temporary.GetValue(), -80) << "no clamping";
    EXPECT_EQ(Stored("PlayerMoney"), 100);

    PlayerMoney instant(SaveMode::Instant);
    // The instant record adds to the stored 100 and not to the shadowing -80, which gives 105.
    instant.AddMoney(5);
    EXPECT_EQ(Stored("PlayerMoney"), 105);
    EXPECT_EQ(temporary.GetValue(), -80) << "the temporary balance still shadows it";

    // A second temporary entry shows that the money record commits its own key and leaves the
    // others waiting.
    Save().SetValue("other", 1, SaveMode::Temporary);
    temporary.SaveTemporary();
    // The commit overwrites the stored 105 with -80. The two balances are not merged, so the
    // instant 5 is gone.
    EXPECT_EQ(Stored("PlayerMoney"), -80);
    EXPECT_FALSE(PlayerPrefs::HasKey("other"));
    instant.SaveValue(42);
    // The commit removed the temporary entry, so the temporary record reads through to the 42 just
    // stored.
    EXPECT_EQ(temporary.GetValue(), 42);
}

#include "core/Signal.h"
#include "core/SubSignal.h"
#include "core/signals/OnUpdateMoney.h"
#include "support/TestWorld.h"

namespace {
// Reads the balance inside the handler, so a signal sent before the write would record the old
// amount. The default record is temporary and falls back to the store, which lets one listener
// serve both modes.
struct MoneyHeard : Component, SubSignal {
    std::vector<int> balances;  // the balance each announcement found
    void DeclareSignals(SignalHandlers& h) override { h.On(this, &MoneyHeard::On); }
    void On(const OnUpdateMoney&) { balances.push_back(PlayerMoney().GetValue()); }
};
}  // namespace

TEST_F(SaveRecordsTest, EveryWriteOfTheBalanceAnnouncesItselfAfterTheWrite) {
    TestWorld w;
    auto* heard = w.scene().CreateObject("Display")->AddComponent<MoneyHeard>();
    Signal::Initialize(w.scene());
    // The cases build on each other and must run in this order: 70 is saved, 70 + 30 = 100, then
    // 100 - 25 = 75.
    const struct {
        const char* name;
        std::function<void(const PlayerMoney&)> write;
        int balance;
    } cases[] = {
        {"save", [](const PlayerMoney& m) { m.SaveValue(70); }, 70},
        {"add", [](const PlayerMoney& m) { m.AddMoney(30); }, 100},
        {"decrement", [](const PlayerMoney& m) { m.DecrementMoney(25); }, 75},
    };
    for (const SaveMode mode : {SaveMode::Temporary, SaveMode::Instant}) {
        // Drops the 75 left by the temporary round. It would otherwise shadow the instant writes,
        // and the listener would hear 75 each time.
        Save().ClearTemporaryData();
        PlayerPrefs::SetInt("PlayerMoney", 0);
        for (const auto& c : cases) {
            heard->balances.clear();
            c.write(PlayerMoney(mode));
            // Comparing with a list of one element checks two things at once: exactly one
            // announcement, and the balance it found.
            EXPECT_EQ(heard->balances, std::vector<int>{c.balance}) << c.name << " in mode " << static_cast<int>(mode);
        }
    }
    // The instant round came last and left no temporary entry, so the commit below has nothing to
    // write.
    heard->balances.clear();
    PlayerMoney().GetValue();
    PlayerMoney().SaveTemporary();  // the balance does not change: nothing to announce
    EXPECT_TRUE(heard->balances.empty());
}
