/*
 * Writes moments of a fight to the event stream as records of text fields, and derives the kind
 * under which numbered objects are grouped.
 */
#include "combat/FightEvents.h"

#include <algorithm>
#include <cctype>

#include "combat/DamageableName.h"
#include "platform/EventStream.h"

namespace FightEvents {
std::string KindOf(const std::string& name) {
    // Cuts only the trailing run of digits and underscores, so "Gun2b_10" gives "gun2b". With
    // nothing else in the name the search returns npos, and npos + 1 wraps to 0.
    std::string kind = name.substr(0, name.find_last_not_of("0123456789_") + 1);
    std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A name such as "42" is therefore returned whole instead of as an empty kind.
    return kind.empty() ? name : kind;
}

void Target(const std::string& unit, const std::string& object, const IDamageable* target) {
    // Tested first so that a closed stream costs no name building.
    if (!EventStream::Active()) return;
    const std::string name = DamageableName(target);
    EventStream::Emit("target", {{"unit", unit}, {"object", object}, {"target", name}, {"target_kind", KindOf(name)}});
}

void Shot(const std::string& unit, const std::string& object) {
    if (EventStream::Active()) EventStream::Emit("shot", {{"unit", unit}, {"object", object}});
}

void State(const std::string& unit, const std::string& object, const std::string& from, const std::string& to) {
    if (EventStream::Active()) EventStream::Emit("state", {{"unit", unit}, {"object", object}, {"from", from}, {"to", to}});
}

void Swing(bool open, const std::string& weapon) {
    if (EventStream::Active()) EventStream::Emit("swing", {{"window", open ? "open" : "close"}, {"weapon", weapon}});
}
}  // namespace FightEvents
