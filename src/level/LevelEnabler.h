#pragma once
// At the level's first frame runs one of two scene-authored actions, depending on whether the
// player-facing level number passes any of its filters.
#include <vector>

#include "level/EnableFilter.h"
#include "platform/Component.h"
#include "platform/SceneAction.h"

class SceneProgression;

class LevelEnabler : public Component {
public:
    // Scene data.
    std::vector<EnableFilter> _filters;
    SceneAction _positive;  // some filter passes
    SceneAction _negative;  // none passes (also with no filters)

    void Start() override;

private:
    SceneProgression* _sceneProgression = nullptr;
};
