#pragma once
// Declared names of the save id enumerations. The names are part of stored keys, so they are kept
// exactly as declared (misspellings included). A value without a declared name is written as digits.
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

// Specialised next to each enumeration: `static constexpr std::array<std::string_view, N> Names`,
// indexed by the enumeration's value (values run 0..N-1).
template <class E>
struct EnumTraits;

template <class E>
std::string EnumName(E value) {
    const auto index = static_cast<int64_t>(value);
    const auto& names = EnumTraits<E>::Names;
    if (index >= 0 && index < static_cast<int64_t>(names.size())) return std::string(names[static_cast<size_t>(index)]);
    return std::to_string(index);
}

// Accepts a declared name or decimal digits; false for anything else.
template <class E>
bool TryParseEnum(std::string_view text, E& out) {
    const auto& names = EnumTraits<E>::Names;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == text) {
            out = static_cast<E>(i);
            return true;
        }
    int32_t number = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return false;
    out = static_cast<E>(number);
    return true;
}
