/*
 * Opens a config file in stages: load, object check, kind check, key check. The issue count is
 * taken before loading, so load problems also make Clean() false.
 */
#include "platform/content/ConfigTable.h"

#include "platform/content/ContentFiles.h"

ConfigTable::ConfigTable(std::string file, std::string_view kind, std::initializer_list<std::string_view> keys,
                         ContentIssues& issues)
    : _file(std::move(file)), _issues(issues), _before(issues.Count()) {
    std::optional<nlohmann::json> json = ContentFiles::Load(_file, issues);
    if (!json) return;
    const ContentNode root(&*json, _file, "", &issues);
    if (!root.ExpectObject()) return;
    const ContentNode kindNode = root["kind"];
    if (!kindNode.Require("expected " + Quoted(kind))) return;
    if (!kindNode.json()->is_string() || kindNode.String() != kind) {
        kindNode.Fail("expected " + Quoted(kind));
        return;
    }
    std::vector<std::string_view> allowed{"kind"};
    allowed.insert(allowed.end(), keys.begin(), keys.end());
    root.AllowKeys(allowed);
    // Stored last, so a failed kind check leaves the table closed, while unknown keys are reported
    // and it still opens.
    _json = std::move(json);
}

ContentNode ConfigTable::operator[](std::string_view key) const {
    // A closed table gives a null root, whose members all read as absent.
    const ContentNode root(_json ? &*_json : nullptr, _file, "", &_issues);
    return root[key];
}
