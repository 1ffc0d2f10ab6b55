/*
 * Reads the stored level number once at start and passes it if one filter accepts: Before 3 with
 * On 5 accepts 2 and 5 but not 3.
 */
#include "level/LevelEnabler.h"

#include <algorithm>

#include "core/CoreExceptions.h"
#include "level/SceneProgression.h"
#include "platform/Scene.h"

void LevelEnabler::Start() {
    _sceneProgression = scene()->FindFirst<SceneProgression>();
    if (!_sceneProgression) throw MissingObjectException("LevelEnabler: the level has no SceneProgression");
    const int level = _sceneProgression->TotalFinishedScenes();
    const bool passes = std::any_of(_filters.begin(), _filters.end(), [level](const EnableFilter& f) { return f.Check(level); });
    (passes ? _positive : _negative).Invoke();
}
