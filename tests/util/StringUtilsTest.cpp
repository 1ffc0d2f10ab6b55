// The money and duration formatters against their expected texts.
#include <gtest/gtest.h>

#include "util/StringUtils.h"

// Below a billion the text uses a comma and cuts off further digits: 999999 gives 999,9K. From a
// billion on it uses a point and rounds: 1550000000 gives 1.6B. The minus sign follows the dollar
// sign for amounts under a thousand and precedes it for scaled ones. The last row is the smallest
// int, whose magnitude does not fit in an int.
TEST(StringUtils, ToKMBWholeNumbers) {
    const struct {
        int num;
        const char* text;
    } cases[] = {
        {0, "$0"},
        {999, "$999"},
        {-500, "$-500"},
        {-999, "$-999"},
        {1000, "$1,0K"},
        {1500, "$1,5K"},
        {999999, "$999,9K"},
        {-1500, "-$1,5K"},
        {1000000, "$1,0M"},
        {25600000, "$25,6M"},
        {999999999, "$999,9M"},
        {1000000000, "$1.0B"},
        {1500000000, "$1.5B"},
        {1550000000, "$1.6B"},
        {-1500000000, "-$1.5B"},
        {2147483647, "$2.1B"},
        {-2147483647 - 1, "-$2.1B"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtils::ToKMB(c.num), c.text) << c.num;
}

// Small values are floored, so 12.7 gives 12 and -0.5 gives -1, yet 999.5 already counts as a
// thousand and 1499.6 as 1500. Larger suffixes can start at half a unit, as with 5e11 giving 0.5T.
TEST(StringUtils, ToKMBFloats) {
    const struct {
        float num;
        const char* text;
    } cases[] = {
        {12.7f, "$12"},
        {0.f, "$0"},
        {-0.5f, "$-1"},
        {999.f, "$999"},
        {999.4f, "$999"},
        {999.5f, "$1,0K"},
        {999999.4f, "$999,9K"},
        {1499.6f, "$1,5K"},
        {1500000.f, "$1,5M"},
        {1e9f, "$1,000,0M"},
        {1.5e9f, "$1.5B"},
        {1.55e9f, "$1.6B"},
        {5e11f, "$0.5T"},
        {1.25e15f, "$1.3Q"},
        {2e18f, "$2.0P"},
        {3e21f, "$3.0A"},
        {4e24f, "$4.0L"},
        {5e27f, "$5.0Z"},
        {6e30f, "$6.0Y"},
        {7e33f, "$7.0E"},
        {5e35f, "$0.5W"},
        {3e38f, "$300.0W"},
        {-5e11f, "-$0.5T"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtils::ToKMB(c.num), c.text) << c.num;
}

// Hours wrap at a full day: 90000 seconds are 25 hours and print as 01. 59.9996 is rounded to 60
// before it is split, giving one minute. For -61 the minutes and seconds each carry their own
// sign.
TEST(StringUtils, Durations) {
    const struct {
        float seconds;
        const char* oneLine;
        const char* hourMinutes;
        const char* withSeconds;
        const char* twoLines;
    } cases[] = {
        {3725.f, "01:02", "01H:02m", "01:02:05", "01 Hours \n 02 Minutes"},
        {0.f, "00:00", "00H:00m", "00:00:00", "00 Hours \n 00 Minutes"},
        {90000.f, "01:00", "01H:00m", "01:00:00", "01 Hours \n 00 Minutes"},
        {59.9996f, "00:01", "00H:01m", "00:01:00", "00 Hours \n 01 Minutes"},
        {-61.f, "00:-01", "00H:-01m", "00:-01:-01", "00 Hours \n -01 Minutes"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::ToDateFromSecondsOneLine(c.seconds), c.oneLine) << c.seconds;
        EXPECT_EQ(StringUtils::ToDateHourMinutes_Format1(c.seconds), c.hourMinutes) << c.seconds;
        EXPECT_EQ(StringUtils::ToDateFromSecondsOneLineWithSeconds(c.seconds), c.withSeconds) << c.seconds;
        EXPECT_EQ(StringUtils::ToDateFromSecondsTwoLines(c.seconds), c.twoLines) << c.seconds;
    }
}

// Positive values below a minute become "1 minute", even 0.001, while exactly 60 takes the general
// path and prints "1 minutes". Negative values are not raised this way: -30 gives -0.5.
TEST(StringUtils, Minutes) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {150.f, "2.5 minutes"}, {0.f, "0 minutes"}, {30.f, "1 minute"}, {0.001f, "1 minute"},
        {60.f, "1 minutes"},    {180.f, "3 minutes"}, {-30.f, "-0.5 minutes"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtils::ToDateMinutes_Format1(c.seconds), c.text) << c.seconds;
}
