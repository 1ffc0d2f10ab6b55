/*
 * Parses a level or a range of levels, and lets the command-line check reuse the parser's own
 * error text.
 */
#include "app/bot/LevelRange.h"

#include <charconv>

namespace {
bool Number(std::string_view text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "3x" stops at the x and fails, as do an empty text and a
    // number too large for int.
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

std::optional<LevelRange> ParseLevelRange(const std::string& text, std::string& error) {
    const size_t dash = text.find('-');
    LevelRange r;
    // A single "3" is copied to both ends. In "-3" the dash comes first, so the empty first half
    // fails.
    const bool ok = dash == std::string::npos
                        ? Number(text, r.first) && (r.last = r.first, true)
                        : Number(std::string_view(text).substr(0, dash), r.first) &&
                              Number(std::string_view(text).substr(dash + 1), r.last);
    if (!ok || r.first < 1 || r.last < r.first) {
        error = "expected a level or a range of levels FIRST-LAST (1-5, 3), FIRST at least 1 and not above LAST; got '" +
                text + "'";
        return std::nullopt;
    }
    error.clear();
    return r;
}

std::string CheckLevelRange(const std::string& text) {
    std::string error;
    ParseLevelRange(text, error);
    return error;
}
