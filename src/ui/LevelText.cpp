/*
 * Writes the level number once, at sync start, after injection has filled both pointers; a missing
 * one throws instead of leaving a label with stale text.
 */
#include "ui/LevelText.h"

#include <fmt/format.h>

#include "core/CoreExceptions.h"
#include "level/SceneProgression.h"
#include "platform/ui/Text.h"

void LevelText::DeclareInjection(InjectionPoints& in) {
    InjectedMono::DeclareInjection(in);
    in.In(_sceneProgression);
    in.Get(_text);
}

void LevelText::OnSyncStart() {
    if (!_sceneProgression || !_text) throw MissingObjectException("LevelText needs a SceneProgression and a Text");
    const int level = _sceneProgression->TotalFinishedScenes();
    _text->text = _usePrefix ? fmt::format("LEVEL {0}", level) : fmt::format("{0}", level);
}
