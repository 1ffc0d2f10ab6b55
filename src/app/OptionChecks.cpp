/*
 * Builds CLI11 validators that check an option's text before it is converted. An accepting check
 * returns an empty string; otherwise it returns the message to show, ending in the text as typed.
 */
#include "app/OptionChecks.h"

#include <fmt/format.h>

#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace OptionChecks {
CLI::Validator NumberIn(double min, double max) {
    const std::string expected = fmt::format("expected a number in {}..{}", min, max);
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            char* end = nullptr;
            // strtod sets errno on failure but does not clear it on success, so a leftover ERANGE
            // would reject a good number.
            errno = 0;
            // end stops at the first unread character: "5x" leaves it on 'x' and is refused.
            const double v = std::strtod(text.c_str(), &end);
            // ERANGE: too large, or so small it reads as 0 ("1e-400"), which is not what was written.
            if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v) || v < min || v > max)
                return expected + ", got '" + text + "'";
            return {};
        },
        fmt::format("{}..{}", min, max));
}

CLI::Validator IntegerIn(long long min, long long max) {
    const std::string expected = fmt::format("expected a whole number in {}..{}", min, max);
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            long long v = 0;
            // "12.5" stops at the point, short of the end, so it is refused rather than cut to 12.
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v < min || v > max)
                return expected + ", got '" + text + "'";
            return {};
        },
        fmt::format("{}..{}", min, max));
}

CLI::Validator Seed() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            uint64_t v = 0;
            // 18446744073709551616 is one too many: from_chars reports out of range instead of
            // wrapping to 0.
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            if (text.empty() || text[0] == '-' || ec != std::errc() || end != text.data() + text.size())
                return "expected a whole number in 0..18446744073709551615, got '" + text + "'";
            return {};
        },
        "0..2^64-1");
}

CLI::Validator NonEmpty() {
    return CLI::Validator([](std::string& text) -> std::string { return text.empty() ? "expected a non-empty value" : ""; },
                          "TEXT");
}
}  // namespace OptionChecks
