/*
 * Tests a binding against a mask whose empty fields accept anything, with groups compared scheme
 * by scheme.
 */
#include "platform/input/InputBinding.h"

#include <sstream>

namespace {
// "PC;Pad" and "Pad;Touch" share Pad; empty pieces never count, so a binding without groups fails
// a mask that sets them.
bool SharesGroup(const std::string& a, const std::string& b) {
    std::stringstream sa(a);
    std::string ga;
    while (std::getline(sa, ga, ';')) {
        std::stringstream sb(b);
        std::string gb;
        while (std::getline(sb, gb, ';'))
            if (!ga.empty() && ga == gb) return true;
    }
    return false;
}
}  // namespace

bool InputBinding::Matches(const InputBinding& mask) const {
    if (!mask.path.empty() && mask.path != path) return false;
    if (!mask.action.empty() && mask.action != action) return false;
    if (!mask.name.empty() && mask.name != name) return false;
    if (!mask.groups.empty() && !SharesGroup(mask.groups, groups)) return false;
    return true;
}
