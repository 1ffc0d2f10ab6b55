/*
 * Builds CLI11 validators that accept an option only when its whole text parses as a number within
 * inclusive bounds. An empty result accepts the text and a message rejects it; the text itself is
 * left unchanged.
 */
#include "app/OptionChecks.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace OptionChecks {
CLI::Validator NumberIn(double min, double max) {
    const std::string expected = fmt::format("expected a number in {}..{}", min, max);
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            char* end = nullptr;
            const double v = std::strtod(text.c_str(), &end);
            // The range tests alone would let nan through, since its comparisons are false, so
            // isfinite has to catch it.
            if (text.empty() || *end != '\0' || !std::isfinite(v) || v < min || v > max)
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
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            // Parsing stops at the first unusable character, so 12x or 1.5 leaves end short and is
            // refused; a number too big for long long sets ec.
            if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v < min || v > max)
                return expected + ", got '" + text + "'";
            return {};
        },
        fmt::format("{}..{}", min, max));
}
}  // namespace OptionChecks
