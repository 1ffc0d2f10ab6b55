/*
 * Asks the active scene's UI what lies under the pointer, and reduces that to a yes or no.
 */
#include "util/UiHelper.h"

#include "platform/Engine.h"
#include "platform/input/InputDevices.h"

const std::vector<UiRaycastResult>& UiHelper::RaycastMouse() {
    // Cleared first, so a missing engine, scene or UI module gives an empty list, not the last
    // result.
    _results.clear();
    Engine* engine = Engine::Current();
    Scene* scene = engine ? engine->scene() : nullptr;
    if (!scene) return _results;
    if (const UiModule* ui = scene->FindModule<UiModule>())
        _results = ui->RaycastAll(InputDevices::Current().pointerPosition());
    return _results;
}

bool UiHelper::IsOnUi() {
    for (const UiRaycastResult& hit : RaycastMouse())
        if (hit.gameObject) return true;
    return false;
}
