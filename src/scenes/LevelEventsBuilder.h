#pragma once
// Builds the level's authored actions: a GameStateEvent per phase event and a LevelEnabler per
// level gate, each operation bound to its object (and component) by path.
#include <vector>

#include "core/GameProgressionState.h"
#include "level/EnableFilter.h"
#include "scenes/LevelBuildStep.h"

class SceneAction;

class LevelEventsBuilder : public LevelBuildStep {
public:
    using LevelBuildStep::LevelBuildStep;
    void Build();

private:
    // Binds authored operations to the built objects; a path, component or operation name that is
    // not there is reported at the operation's JSON path.
    void Bind(SceneAction& action, const std::vector<SceneActionData>& ops);
    static GameProgressionState PhaseOf(const std::string& name);
    void AuthoredEvents();
};

// The authored level filters as the components read them.
std::vector<EnableFilter> EnableFilters(const std::vector<LevelFilterData>& filters);
