/*
 * Carries changed screen settings over to SDL, the renderer and the frame rate that the loop paces
 * by.
 */
#include "app/window/ScreenSettingsApplier.h"

#include <SDL.h>

#include "app/render/SceneRenderer.h"
#include "platform/ScreenSettings.h"

namespace {
constexpr int ShadowMapTexels = 1024;
}  // namespace

void ScreenSettingsApplier::Apply(const ScreenSettings& s) {
    if (s.revision() == _revision) return;
    _revision = s.revision();
    if (s.sleepTimeout() == ScreenSettings::NeverSleep) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
    _renderer.SetShadows(s.shadows() == ShadowQuality::Disable ? 0 : ShadowMapTexels, s.shadows() == ShadowQuality::All);
    // A target of zero or less means no request, and falls back to 60.
    frameRate = s.targetFrameRate() > 0 ? s.targetFrameRate() : DefaultFrameRate;
}
