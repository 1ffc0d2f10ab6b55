#pragma once
// Enumerations that know their names. `NAMED_ENUM` declares the enumeration and its names in one
// list, so a name can never drift from its enumerator; values run 0..N-1 in the order written:
//   NAMED_ENUM(UnitID, Player, Soldier, Mechanic);     // EnumName(UnitID::Soldier) == "Soldier"
// Names that are part of stored keys are kept exactly as declared (misspellings included). A value
// without a declared name is written as digits. Declare them at global scope, where EnumTraits is.
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

// Specialised by NAMED_ENUM: `static constexpr std::array<std::string_view, N> Names`, indexed by the
// enumeration's value.
template <class E>
struct EnumTraits;

namespace EnumNamesDetail {
constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

constexpr std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Calls `each(name)` for every non-empty item of a comma-separated list (a trailing comma is fine).
template <class Each>
constexpr void ForEachItem(std::string_view list, Each each) {
    while (true) {
        const size_t comma = list.find(',');
        const std::string_view item = Trim(list.substr(0, comma));
        if (!item.empty()) each(item);
        if (comma == std::string_view::npos) return;
        list.remove_prefix(comma + 1);
    }
}

constexpr size_t Count(std::string_view list) {
    size_t n = 0;
    ForEachItem(list, [&n](std::string_view) { ++n; });
    return n;
}

// Every item is a bare name: an explicit value ("A = 3") would part values from positions.
constexpr bool AllBare(std::string_view list) {
    bool bare = true;
    ForEachItem(list, [&bare](std::string_view item) {
        for (char c : item) bare = bare && (c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
    });
    return bare;
}

template <size_t N>
constexpr std::array<std::string_view, N> Split(std::string_view list) {
    std::array<std::string_view, N> names{};
    size_t i = 0;
    ForEachItem(list, [&](std::string_view item) { names[i++] = item; });
    return names;
}
}  // namespace EnumNamesDetail

#define NAMED_ENUM(Name, ...)                                                                                 \
    enum class Name : int32_t { __VA_ARGS__ };                                                                 \
    template <>                                                                                               \
    struct EnumTraits<Name> {                                                                                 \
        static_assert(EnumNamesDetail::AllBare(#__VA_ARGS__), #Name ": enumerators take no explicit values"); \
        static constexpr auto Names = EnumNamesDetail::Split<EnumNamesDetail::Count(#__VA_ARGS__)>(#__VA_ARGS__); \
    }

template <class E>
std::string EnumName(E value) {
    const auto index = static_cast<int64_t>(value);
    const auto& names = EnumTraits<E>::Names;
    if (index >= 0 && index < static_cast<int64_t>(names.size())) return std::string(names[static_cast<size_t>(index)]);
    return std::to_string(index);
}

// The value whose declared name is `text`; -1 for any other text (digits included).
template <class E>
int EnumIndexOf(std::string_view text) {
    const auto& names = EnumTraits<E>::Names;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == text) return static_cast<int>(i);
    return -1;
}

template <class E>
bool IsEnumName(std::string_view text) {
    return EnumIndexOf<E>(text) >= 0;
}

// Accepts a declared name or decimal digits; false for anything else.
template <class E>
bool TryParseEnum(std::string_view text, E& out) {
    if (const int i = EnumIndexOf<E>(text); i >= 0) {
        out = static_cast<E>(i);
        return true;
    }
    int32_t number = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return false;
    out = static_cast<E>(number);
    return true;
}
