/*
 * Builds the screen texts for money and durations. An amount in the K or M range is written as
 * whole currency and cut short, while larger ones are computed as a count of tenths and given a
 * suffix. Durations become a Span of ticks first, and the formatters read hours, minutes or
 * seconds from it. The helpers keep no state.
 */
#include "util/StringUtils.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {
// --- en-US number forms -------------------------------------------------------------------

std::string Grouped(uint64_t magnitude) {
    std::string digits = std::to_string(magnitude);
    // Works from the right, so an inserted comma never shifts a position still to come: 1234567
    // gets one at 4, then at 1.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return digits;
}

// Currency with no decimals ("C0"): "$1,500", "-$1,500".
std::string Currency0(int64_t value) {
    // Negated as unsigned, because the lowest int64 has no positive counterpart.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return (value < 0 ? "-$" : "$") + Grouped(magnitude);
}

// "$" + value / 10^scale with one decimal digit, given as a count of tenths: "$1.5B".
std::string ScaledOneDecimal(bool negative, uint64_t tenths, const char* suffix) {
    // A negative amount that rounds to zero tenths loses its sign.
    return fmt::format("{}${}.{}{}", negative && tenths > 0 ? "-" : "", tenths / 10, tenths % 10, suffix);
}

std::string DropLast(std::string text, size_t count, const char* suffix) {
    text.resize(text.size() > count ? text.size() - count : 0);
    return text + suffix;
}

// 2.5 gives 3 and -2.5 gives -3.
int64_t RoundHalfAwayFromZero(double value) {
    return static_cast<int64_t>(value < 0 ? std::ceil(value - 0.5) : std::floor(value + 0.5));
}

// A float in a custom format scaled by 10^scale with one decimal: like the platform does, the float
// is first taken to 7 significant digits and those digits are rounded half away from zero.
std::string ScaledFloat(float num, int scale, const char* suffix) {
    // For 1.5e9 in the B row: 1.500000e+09 yields digits 1500000 and exponent 9, shift is 9 - 6 -
    // 9 + 1 = -5, and (1500000 + 50000) / 100000 = 15 tenths, so "$1.5B".
    const std::string sci = fmt::format("{:.6e}", std::fabs(static_cast<double>(num)));  // d.dddddde+XX
    uint64_t digits = 0;
    for (char c : sci.substr(0, sci.find('e')))
        if (c != '.') digits = digits * 10 + static_cast<uint64_t>(c - '0');
    const int exponent = std::atoi(sci.c_str() + sci.find('e') + 1);
    // value = digits * 10^(exponent - 6); tenths of value / 10^scale = digits * 10^shift
    const int shift = exponent - 6 - scale + 1;
    uint64_t tenths = digits;
    if (shift >= 0) {
        for (int i = 0; i < shift; ++i) tenths *= 10;
    } else if (shift < -18) {
        // The digits have at most seven places, so the result is zero here, and a divisor of 10^20
        // would no longer fit in 64 bits.
        tenths = 0;
    } else {
        uint64_t divisor = 1;
        for (int i = 0; i < -shift; ++i) divisor *= 10;
        tenths = (digits + divisor / 2) / divisor;
    }
    return ScaledOneDecimal(num < 0, tenths, suffix);
}

// --- durations ----------------------------------------------------------------------------

struct Span {
    int64_t ticks;  // 100 ns
    // Wraps at a day: 90000 s is 25 hours and reads 1.
    int Hours() const { return static_cast<int>((ticks / 36'000'000'000LL) % 24); }
    int Minutes() const { return static_cast<int>((ticks / 600'000'000LL) % 60); }
    int Seconds() const { return static_cast<int>((ticks / 10'000'000LL) % 60); }
    double TotalMinutes() const { return static_cast<double>(ticks) / 600'000'000.0; }
};

Span FromSeconds(float seconds) { return {RoundHalfAwayFromZero(static_cast<double>(seconds) * 1000.0) * 10'000}; }

// "{0:00}": at least two digits, the sign in front.
std::string Two(int value) { return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value)); }
}  // namespace

std::string StringUtils::ToKMB(int num) {
    if (num < -999'999'999 || num > 999'999'999) {
        const uint64_t magnitude = num < 0 ? 0 - static_cast<uint64_t>(static_cast<int64_t>(num)) : static_cast<uint64_t>(num);
        // A tenth of a billion is 10^8, so adding half of that rounds: 1,950,000,000 becomes 20
        // tenths, "$2.0B".
        return ScaledOneDecimal(num < 0, (magnitude + 50'000'000) / 100'000'000, "B");
    }
    // "$1,500,000" less six characters is "$1,5"; digits are cut, not rounded, so 1,999,999 reads
    // "$1,9M".
    if (num < -999'999 || num > 999'999) return DropLast(Currency0(num), 6, "M");
    if (num < -999 || num > 999) return DropLast(Currency0(num), 2, "K");
    return "$" + std::to_string(num);
}

std::string StringUtils::ToKMB(float num) {
    struct Row {
        float bound;
        int scale;
        const char* suffix;
    };
    // Tried largest first. Apart from B, a row starts at a tenth of its unit, so 2e11 reads
    // "$0.2T".
    static constexpr Row rows[] = {
        {1e35f, 36, "W"}, {1e32f, 33, "E"}, {1e29f, 30, "Y"}, {1e26f, 27, "Z"}, {1e23f, 24, "L"},
        {1e20f, 21, "A"}, {1e17f, 18, "P"}, {1e14f, 15, "Q"}, {1e11f, 12, "T"}, {1e9f, 9, "B"},
    };
    for (const Row& row : rows)
        if (num > row.bound || num < -row.bound) return ScaledFloat(num, row.scale, row.suffix);
    // The K and M rows are chosen by the rounded amount: 999.4 would otherwise print as "$9K".
    const int64_t rounded = RoundHalfAwayFromZero(num);
    if (rounded > 999'999 || rounded < -999'999) return DropLast(Currency0(rounded), 6, "M");
    if (rounded > 999 || rounded < -999) return DropLast(Currency0(rounded), 2, "K");
    if (std::isnan(num)) return "$0";
    // 999.5 has already gone to the K row as 1000; 999.4 arrives here and floors to "$999".
    return "$" + std::to_string(static_cast<int>(std::floor(num)));
}

std::string StringUtils::ToDateFromSecondsOneLine(float num) {
    const Span s = FromSeconds(num);
    return Two(s.Hours()) + ":" + Two(s.Minutes());
}

std::string StringUtils::ToDateHourMinutes_Format1(float num) {
    const Span s = FromSeconds(num);
    return Two(s.Hours()) + "H:" + Two(s.Minutes()) + "m";
}

std::string StringUtils::ToDateMinutes_Format1(float num) {
    // Total minutes do not wrap, so two hours count as 120.
    const double minutes = FromSeconds(num).TotalMinutes();
    if (minutes > 0 && minutes < 1) return "1 minute";
    return fmt::format("{} minutes", minutes);
}

std::string StringUtils::ToDateFromSecondsOneLineWithSeconds(float num) {
    const Span s = FromSeconds(num);
    return Two(s.Hours()) + ":" + Two(s.Minutes()) + ":" + Two(s.Seconds());
}

std::string StringUtils::ToDateFromSecondsTwoLines(float num) {
    const Span s = FromSeconds(num);
    return Two(s.Hours()) + " Hours \n " + Two(s.Minutes()) + " Minutes";
}
