// Content values read against an enumeration's own names.
#include <gtest/gtest.h>

#include <optional>

#include "save/TrainWeaponID.h"
#include "scenes/ContentEnum.h"

// Runs one small JSON object per case through EnumChoice and compares both the value chosen and
// the issue left behind. The index says which enumerators may be chosen: with 0 the text "None" is
// accepted, with 1 it is refused and the message lists only the names from Gatling on. Matching is
// case-sensitive, a number is not taken as an index, and an absent key gives no value and no
// issue.
TEST(ContentEnum, ChoosesAmongTheEnumeratorsFromTheFirstOneAsked) {
    const struct {
        const char* json;
        size_t first;
        std::optional<TrainWeaponID> chosen;
        const char* issue;  // "" for none
    } cases[] = {
        {R"({"kind": "Mortar"})", 1, TrainWeaponID::Mortar, ""},
        {R"({"kind": "None"})", 0, TrainWeaponID::None, ""},
        {R"({"kind": "None"})", 1, std::nullopt, "/kind: expected one of \"Gatling\", \"Mortar\", \"Tesla\""},
        {R"({"kind": "mortar"})", 1, std::nullopt, "/kind: expected one of"},
        {R"({"kind": 2})", 1, std::nullopt, "/kind: expected one of"},
        {R"({})", 1, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const nlohmann::json json = nlohmann::json::parse(c.json);
        ContentIssues issues;
        const ContentNode root(&json, "level.json", "", &issues);
        EXPECT_EQ(EnumChoice<TrainWeaponID>(root["kind"], c.first), c.chosen);
        // Looks at the first character only: an empty text means the case must leave no issue at
        // all.
        if (*c.issue) EXPECT_TRUE(issues.Contains(c.issue));
        else EXPECT_TRUE(issues.Empty());
    }
    EXPECT_EQ(QuotedEnumNames<TrainWeaponID>(1), "\"Gatling\", \"Mortar\", \"Tesla\"");
}
