#pragma once
// Content values that name an enumerator, read against the enumeration's own names (NAMED_ENUM), so
// a content file's choices and its error texts never list the names again.
//   if (auto kind = EnumChoice<TrainWeaponID>(node, 1)) ...   // "Gatling", "Mortar" or "Tesla"
#include <optional>
#include <span>
#include <string>

#include "platform/content/ContentNode.h"
#include "util/EnumNames.h"

// The names of E from its enumerator `first` on.
template <class E>
std::span<const std::string_view> EnumNamesFrom(size_t first = 0) {
    return std::span<const std::string_view>(EnumTraits<E>::Names).subspan(first);
}

// The enumerator the value names, among those from `first` on; nullopt when absent, or, with an
// issue "expected one of ...", when it names none of them.
template <class E>
std::optional<E> EnumChoice(const ContentNode& node, size_t first = 0) {
    const int i = node.Choice(EnumNamesFrom<E>(first), -1);
    if (i < 0) return std::nullopt;
    return static_cast<E>(i + static_cast<int>(first));
}

// "\"Gatling\", \"Mortar\", \"Tesla\"": the names for a message.
template <class E>
std::string QuotedEnumNames(size_t first = 0) {
    std::string list;
    for (std::string_view n : EnumNamesFrom<E>(first)) list += (list.empty() ? "" : ", ") + Quoted(n);
    return list;
}
