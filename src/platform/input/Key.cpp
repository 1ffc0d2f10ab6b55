/*
 * Maps keys to their path names and back through one table indexed by the enum value.
 */
#include "platform/input/Key.h"

#include <array>
#include <cctype>

namespace {
// The order must match Key: Digit0 has value 26 and entry 26 is "digit0". A missing name would
// shift later keys without a compile error.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u",
    "v", "w", "x", "y", "z", "digit0", "digit1", "digit2", "digit3", "digit4", "digit5", "digit6", "digit7",
    "digit8", "digit9", "space", "enter", "escape", "tab", "backspace", "leftShift", "rightShift",
    "leftCtrl", "rightCtrl", "leftAlt", "rightAlt", "upArrow", "downArrow", "leftArrow", "rightArrow",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12"};

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

std::string_view KeyName(Key key) {
    const auto i = static_cast<size_t>(key);
    // Key::Count and other values outside the table give an empty name.
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (EqualNoCase(kNames[i], name)) return static_cast<Key>(i);
    return std::nullopt;
}
