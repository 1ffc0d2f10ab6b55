#pragma once
// A configuration file: a JSON object naming its "kind", with a few settings and, for a table, a list
// of rows. Every config loader opens its file here, so the kind check, the allowed keys, the row loop
// and the rule that a table has rows are written once; every problem is an issue with the file and
// its JSON path, and the whole file is read before the loader gives up.
//   ConfigTable table(file, "PlayerUpgradeConfig", {"levels"}, issues);
//   if (!table.IsOpen()) return std::nullopt;
//   auto rows = table.Rows<Row>("levels", "upgrade rows", {"health", "price"},
//                               [](const ContentNode& n, Row& r) { r.health = n["health"].Number(0.f, 0.f); ... });
//   if (!table.Clean()) return std::nullopt;
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentIssues.h"
#include "platform/content/ContentNode.h"

class ConfigTable {
public:
    // Reads `file` and checks that it is an object whose "kind" is `kind` and whose other keys are
    // among `keys`. A file of another kind is not read further.
    ConfigTable(std::string file, std::string_view kind, std::initializer_list<std::string_view> keys,
                ContentIssues& issues);
    ConfigTable(const ConfigTable&) = delete;  // its nodes point into the parsed file it holds
    ConfigTable& operator=(const ConfigTable&) = delete;

    // The file was read, is an object and is of the kind asked for.
    bool IsOpen() const { return _json.has_value(); }
    const std::string& file() const { return _file; }
    // A member of the file's object (absent when the file is not open).
    ContentNode operator[](std::string_view key) const;

    // The rows of the array `key`, each an object with only `rowKeys`, read by `read(node, row)` into
    // a default row. Issues: "missing; expected an array of <what>", and "expected at least one row"
    // for an empty array.
    template <class Row, class Read>
    std::vector<Row> Rows(std::string_view key, std::string_view what, std::initializer_list<std::string_view> rowKeys,
                          Read read) const {
        std::vector<Row> rows;
        const ContentNode list = (*this)[key];
        if (!list.Require("expected an array of " + std::string(what))) return rows;
        for (const ContentNode& node : list.Elements()) {
            node.ExpectObject();
            node.AllowKeys(rowKeys);
            read(node, rows.emplace_back());
        }
        if (list.json()->is_array() && rows.empty()) list.Fail("expected at least one row");
        return rows;
    }

    // No issue was recorded since the file was opened.
    bool Clean() const { return _issues.Count() == _before; }

private:
    std::string _file;
    ContentIssues& _issues;
    size_t _before;
    std::optional<nlohmann::json> _json;
};
