/*
 * Shortens a demangled type name in one left-to-right scan.
 */
#include "core/TypeShortName.h"

#include "platform/Demangle.h"

std::string ShortTypeName(const std::type_info& type) {
    const std::string full = Demangle(type.name());
    // The last "::" outside template arguments starts the short name.
    int depth = 0;
    size_t start = 0;
    // For "a::B<c::D>" start moves to 3; the second "::" is at depth 1 and ignored, giving
    // "B<c::D>".
    for (size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':')
            start = i + 2;
    }
    return full.substr(start);
}
