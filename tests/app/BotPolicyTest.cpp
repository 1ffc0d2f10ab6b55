/*
 * Runs the bot's two choice functions, its name and kind lookups and the level range parser over
 * small tables of inputs and expected results. No scene or running game is needed, since offers,
 * money and installed weapons are passed in as plain values. In both choice tables an empty string
 * stands for no choice.
 */
#include "app/bot/BotPolicy.h"

#include <gtest/gtest.h>

#include "app/bot/LevelRange.h"

namespace {
// The kind is derived from the name through OfferKindOf, so a wrong classification there also
// shows up in the choice tests.
ShopOffer Offer(const std::string& name, int price) { return {"Station/PurchaseZones/" + name, name, OfferKindOf(name), price, {}}; }
}  // namespace

TEST(BotPolicy, ChoosesTheMostUsefulAffordableOffer) {
    const std::vector<ShopOffer> station = {Offer("Wagon_1_FR", 120), Offer("Wagon_2", 150), Offer("Container_Wagon_1", 150),
                                            Offer("Wagon_1_FL", 100)};
    struct Case {
        BotPolicy policy;
        int money;
        const char* expected;  // "" for nothing
    } cases[] = {
        {BotPolicy::Greedy, 1000, "Container_Wagon_1"},  // a turret before a carriage of the same price
        {BotPolicy::Greedy, 149, "Wagon_1_FL"},          // the cheaper platform when nothing better is affordable
        {BotPolicy::Greedy, 99, ""},
        {BotPolicy::Saver, 149, ""},  // saver buys no platforms
        {BotPolicy::Saver, 150, "Container_Wagon_1"},
        {BotPolicy::None, 100000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(BotPolicyName(c.policy)) + " with " + std::to_string(c.money));
        const std::optional<ShopOffer> chosen = ChooseOffer(c.policy, station, c.money);
        EXPECT_EQ(chosen ? chosen->name : "", c.expected);
    }
    // The money covers either offer, and Saver must take the carriage at 400 although the platform
    // at 130 is cheaper.
    const std::vector<ShopOffer> carriages = {Offer("Wagon_3", 400), Offer("Wagon_2_BR", 130)};
    EXPECT_EQ(ChooseOffer(BotPolicy::Saver, carriages, 500)->name, "Wagon_3");
}

TEST(BotPolicy, ChoosesAmongTheOfferedWeaponKindsByPolicy) {
    const std::vector<std::string> all = {"Gatling", "Mortar", "Tesla"};
    struct Case {
        BotPolicy policy;
        std::vector<std::string> offered;
        std::map<std::string, int> installed;
        const char* expected;
    } cases[] = {
        {BotPolicy::Greedy, all, {}, "Gatling"},                                   // nothing yet: the first offered
        {BotPolicy::Greedy, all, {{"Gatling", 1}}, "Mortar"},                      // spreads over the kinds
        {BotPolicy::Greedy, all, {{"Gatling", 2}, {"Mortar", 1}}, "Tesla"},
        {BotPolicy::Greedy, {"Gatling", "Mortar"}, {{"Gatling", 1}, {"Mortar", 1}}, "Gatling"},
        {BotPolicy::Saver, all, {{"Mortar", 1}}, "Mortar"},                        // keeps to its kind
        {BotPolicy::Saver, all, {}, "Gatling"},
        {BotPolicy::Greedy, {}, {}, ""},
    };
    // In these cases Greedy takes the kind with the fewest installed, a kind absent from the map
    // counting as zero, and a tie goes to the one offered first: with Gatling 2 and Mortar 1,
    // Tesla wins with 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(BotPolicyName(c.policy)) + " offered " + std::to_string(c.offered.size()));
        EXPECT_EQ(ChooseWeapon(c.policy, c.offered, c.installed), c.expected);
    }
}

TEST(BotPolicy, NamesAndKinds) {
    for (BotPolicy p : {BotPolicy::Greedy, BotPolicy::Saver, BotPolicy::None})
        EXPECT_EQ(BotPolicyFromName(BotPolicyName(p)), p);
    // The lookup goes by the exact text BotPolicyName gives; the enumerator's capitalised spelling
    // is refused.
    EXPECT_FALSE(BotPolicyFromName("Greedy"));
    EXPECT_EQ(OfferKindOf("Wagon_12"), OfferKind::Carriage);
    EXPECT_EQ(OfferKindOf("Wagon_12_BL"), OfferKind::Platform);
    EXPECT_EQ(OfferKindOf("Container_Wagon_3"), OfferKind::Turret);
}

TEST(LevelRange, ParsesARangeOrOneLevel) {
    std::string error;
    struct Case {
        const char* text;
        int first, last;  // 0: rejected
    } cases[] = {{"1-5", 1, 5}, {"3", 3, 3}, {"2-2", 2, 2}, {"0-2", 0, 0}, {"5-1", 0, 0},
                 {"1-", 0, 0},  {"-3", 0, 0}, {"a-b", 0, 0}, {"", 0, 0},   {"1-2-3", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<LevelRange> r = ParseLevelRange(c.text, error);
        // Zero can mark a rejected text because no accepted range starts there, as the rejected
        // "0-2" shows.
        if (c.first == 0) {
            EXPECT_FALSE(r);
            // The message must quote this case's own text, so one left in the shared string by an
            // earlier case cannot pass; for the empty text the check looks for two quotes in a
            // row.
            EXPECT_NE(error.find(std::string("'") + c.text + "'"), std::string::npos) << error;
        } else {
            ASSERT_TRUE(r);
            EXPECT_EQ(r->first, c.first);
            EXPECT_EQ(r->last, c.last);
        }
    }
}
