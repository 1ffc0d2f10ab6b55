#pragma once
// One binding of an action: a single control path, or a composite ("2DVector") with its named parts.
#include <string>

struct InputBinding {
    std::string name;    // composite name ("WASD_PC") or part name ("up")
    std::string path;    // control path, or the composite type with parameters: "2DVector(mode=2)"
    std::string action;  // the action's name
    std::string groups;  // control schemes, ';' separated (may be empty)
    bool isComposite = false;
    bool isPartOfComposite = false;

    // True when every field set in `mask` (path, groups, action, name) matches this binding;
    // groups match when they share one scheme.
    bool Matches(const InputBinding& mask) const;
};
