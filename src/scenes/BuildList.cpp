#include "scenes/BuildList.h"

namespace BuildList {
std::vector<SceneDefinition> Create() {
    // Until levels come from content files: an empty first scene and one empty level.
    return {
        {"FirstScene", [](Scene& s) { s.CreateObject("Bootstrap"); }},
        {"Level_1", [](Scene& s) { s.CreateObject("Level"); }},
    };
}
}  // namespace BuildList
