#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save/PlatformID.h"
#include "save/SavableName.h"
#include "save/TrainWeaponID.h"
#include "save/UnitID.h"
#include "save/WagonID.h"
#include "util/EnumNames.h"

// At global scope, where the names' traits are declared.
NAMED_ENUM(Gait,
    Walk,      // comments and line breaks are not part of the names
    Run_Fast,
    Crawl,     // a trailing comma is allowed
);

namespace {
template <class E>
std::vector<std::string> AllNames() {
    return {EnumTraits<E>::Names.begin(), EnumTraits<E>::Names.end()};
}
}  // namespace

TEST(NamedEnum, NamesAreTheEnumeratorsInOrder) {
    EXPECT_EQ(AllNames<Gait>(), (std::vector<std::string>{"Walk", "Run_Fast", "Crawl"}));
    EXPECT_EQ(static_cast<int>(Gait::Crawl), 2);
    EXPECT_EQ(EnumName(Gait::Run_Fast), "Run_Fast");
    EXPECT_EQ(EnumName(static_cast<Gait>(7)), "7") << "a value without a name is written as digits";
    EXPECT_EQ(EnumName(static_cast<Gait>(-1)), "-1");
    Gait g{};
    EXPECT_TRUE(TryParseEnum("Crawl", g));
    EXPECT_EQ(g, Gait::Crawl);
    EXPECT_FALSE(TryParseEnum("crawl", g)) << "names match exactly";
    EXPECT_FALSE(TryParseEnum("Run", g));
}

TEST(NamedEnum, ExplicitValuesAreRefused) {
    static_assert(EnumNamesDetail::AllBare(" A,\n B_2 , "));
    static_assert(!EnumNamesDetail::AllBare("A = 3, B"));
    static_assert(EnumNamesDetail::Count("A, B,") == 2);
    static_assert(EnumNamesDetail::Count("") == 0);
}

// The names and values of the save identities are parts of stored keys and stored values: a
// renamed or reordered enumerator would orphan every save written before.
TEST(NamedEnum, SaveIdentitiesKeepTheirStoredNamesAndValues) {
    EXPECT_EQ(AllNames<SavableName>(),
              (std::vector<std::string>{"Wagon_Bought", "Platform_Bought", "Unit_Number", "Unit_Health", "Unit_Damage",
                                        "TrainWeapon_FireRate", "TrainWeapon_Damage", "TrainWeapon_Overheat",
                                        "TrainWrapon_Installed"}));
    EXPECT_EQ(AllNames<TrainWeaponID>(), (std::vector<std::string>{"None", "Gatling", "Mortar", "Tesla"}));
    EXPECT_EQ(AllNames<UnitID>(), (std::vector<std::string>{"Player", "Soldier", "Mechanic"}));
    EXPECT_EQ(AllNames<WagonID>(), (std::vector<std::string>{"Wagon_1", "Wagon_2", "Wagon_3", "Wagon_4"}));
    ASSERT_EQ(AllNames<PlatformID>().size(), 16u);
    EXPECT_EQ(EnumName(PlatformID::Wagon_1_FL), "Wagon_1_FL");
    EXPECT_EQ(static_cast<int>(PlatformID::Wagon_3_BR), 10);
    EXPECT_EQ(static_cast<int>(PlatformID::Wagon_4_BL), 15);
}
