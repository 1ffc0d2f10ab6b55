#pragma once
// "--levels A-B" (or a single "A"): the levels a bot run plays, 1-based.
#include <optional>
#include <string>

struct LevelRange {
    int first = 1;
    int last = 1;
    int count() const { return last - first + 1; }
};

// Empty `error` on success; else what was wrong with the text.
std::optional<LevelRange> ParseLevelRange(const std::string& text, std::string& error);
// Command-line check: empty when the text is a range, else what is wrong.
std::string CheckLevelRange(const std::string& text);
