#pragma once
// The sane range of every number in the content, in one table (ContentRanges.cpp). A line names
// the kind of file, the JSON path (`*` one step, `**` any number of steps) and the range; the first
// line that matches decides. A number that no line names must still lie within +-DefaultLimit, so
// no value can overflow what the game reads it into.
//   {"particles", "/maxParticles", 1, 100000, Whole},
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentIssues.h"

struct ContentRange {
    enum Type { Number, Whole };
    std::string_view kind;  // a ContentCheck kind ("level", "particles", ...) or "*" for every kind
    std::string_view path;  // JSON path pattern
    double min;
    double max;
    Type type = Number;
};

namespace ContentRanges {
constexpr double DefaultLimit = 100000.0;
const std::vector<ContentRange>& Table();
// The line for a value, or null when none names it.
const ContentRange* Find(std::string_view kind, std::string_view jsonPath);
// Records an issue for every number out of its range, and for anything but a number (or an array of
// numbers) where the table expects one.
void Check(const nlohmann::json& root, std::string_view kind, const std::string& file, ContentIssues& issues);
}  // namespace ContentRanges
