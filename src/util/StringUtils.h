#pragma once
// Text formatters of the game's screens (en-US: "$", "," between thousands, "." for decimals).
//
// ToKMB: a short money form with a magnitude suffix. Below a billion it keeps the leading digits
// of the currency form and drops the rest, so the group comma stands where a decimal point would:
// 1500 -> "$1,5K", 1000000 -> "$1,0M". From a billion on it scales with one decimal digit:
// 1500000000 -> "$1.5B". Floats go on up to "W" (10^36); below 1000 they show the whole part.
//
// Durations take seconds (rounded to milliseconds); hours count within a day.
#include <string>

class StringUtils {
public:
    static std::string ToKMB(int num);
    static std::string ToKMB(float num);
    // "01:02" for 3725 s.
    static std::string ToDateFromSecondsOneLine(float num);
    // "01H:02m" for 3725 s.
    static std::string ToDateHourMinutes_Format1(float num);
    // "1 minute" for a span under one minute but above zero, else "2.5 minutes" (total minutes).
    static std::string ToDateMinutes_Format1(float num);
    // "01:02:05" for 3725 s.
    static std::string ToDateFromSecondsOneLineWithSeconds(float num);
    // "01 Hours \n 02 Minutes" for 3725 s.
    static std::string ToDateFromSecondsTwoLines(float num);
};
