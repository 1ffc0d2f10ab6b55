// The one opening of a config file: its kind, its keys and its rows, each problem an issue naming the
// file and the JSON path, the whole file read before it is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/ConfigTable.h"
#include "support/ContentFolder.h"

namespace {
// The default of 7 appears in none of the JSON texts, so a 7 in a result can only come from a
// missing value.
struct Row {
    int money = 7;
};

// Holds plain copies of the outcome, so tests can inspect it after the folder and the table are
// gone.
struct Read {
    bool open = false, clean = false;
    std::vector<Row> rows;
    std::vector<std::string> issues;
};

Read ReadTable(const std::string& json) {
    ContentFolder folder;
    folder.Write("config/table.json", json);
    ContentIssues issues;
    Read out;
    {
        // The list names the keys allowed beside "kind"; another one, such as "nots", is reported
        // as unknown. The inner block ends the table's life before the issues are copied out.
        ConfigTable table("config/table.json", "Rewards", {"levels", "note"}, issues);
        out.open = table.IsOpen();
        // A file that did not open gives no rows, even if it has some, as in the case of another
        // kind.
        if (out.open)
            out.rows = table.Rows<Row>("levels", "rewards", {"money"},
                                       [](const ContentNode& n, Row& r) { r.money = n["money"].Int(r.money, 0); });
        // Asked after the rows are read, because a bad row also makes the table unclean: a file
        // can be open and still not clean.
        out.clean = table.Clean();
    }
    for (const ContentIssue& i : issues.All()) out.issues.push_back(i.ToString());
    return out;
}
}  // namespace

TEST(ConfigTable, OpensItsKindAndReadsEveryRow) {
    const Read r = ReadTable(R"({"kind": "Rewards", "note": "x", "levels": [{"money": 3}, {}]})");
    EXPECT_TRUE(r.open);
    EXPECT_TRUE(r.clean);
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[0].money, 3);
    EXPECT_EQ(r.rows[1].money, 7) << "an absent value keeps the row's default";
}

TEST(ConfigTable, RefusesABrokenFileWithEveryProblemAtItsPath) {
    // The open flag separates two stages: bad JSON or a wrong kind keeps the table shut, while
    // problems in keys or rows are found in a table that did open.
    const struct {
        const char* what;
        const char* json;
        bool open;
        std::vector<std::string> expected;
    } cases[] = {
        {"not JSON", R"({"kind": )", false, {"config/table.json: expected valid JSON"}},
        {"not an object", R"([1, 2])", false, {"config/table.json: expected an object"}},
        {"no kind", R"({"levels": []})", false, {"config/table.json: /kind: missing; expected \"Rewards\""}},
        {"another kind", R"({"kind": "Weapons", "levels": [{"money": 1}]})", false,
         {"config/table.json: /kind: expected \"Rewards\""}},
        {"kind not a string", R"({"kind": 4})", false, {"config/table.json: /kind: expected \"Rewards\""}},
        {"no rows", R"({"kind": "Rewards"})", true, {"config/table.json: /levels: missing; expected an array of rewards"}},
        {"empty table", R"({"kind": "Rewards", "levels": []})", true, {"config/table.json: /levels: expected at least one row"}},
        {"rows not an array", R"({"kind": "Rewards", "levels": 3})", true, {"config/table.json: /levels: expected an array"}},
        {"every problem of the file at once", R"({"kind": "Rewards", "nots": 1, "levels": [5, {"money": -1, "mony": 2}]})",
         true,
         {"config/table.json: /nots: unknown key", "config/table.json: /levels/0: expected an object",
          "config/table.json: /levels/1/money: expected a non-negative integer", "config/table.json: /levels/1/mony: unknown key"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Read r = ReadTable(c.json);
        EXPECT_EQ(r.open, c.open);
        EXPECT_FALSE(r.clean);
        std::string all;
        for (const std::string& i : r.issues) all += i + "\n";
        // Each expected text is searched for in the joined issues, so their order does not matter
        // and further issues would not fail the case.
        for (const std::string& e : c.expected) EXPECT_NE(all.find(e), std::string::npos) << "wanted " << e << "\ngot:\n" << all;
    }
}
