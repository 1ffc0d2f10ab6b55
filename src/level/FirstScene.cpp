/*
 * Runs one startup coroutine that applies the screen settings over two frames and then hands over
 * to the injected SceneProgression.
 */
#include "level/FirstScene.h"

#include "core/CoreExceptions.h"
#include "level/SceneProgression.h"
#include "platform/ScreenSettings.h"

void FirstScene::DeclareInjection(InjectionPoints& in) {
    InjectedMono::DeclareInjection(in);
    in.In(_sceneProgression);
}

void FirstScene::Start() { StartRoutine(StartSequence()); }

Routine FirstScene::StartSequence() {
    co_await Wait::NextFrame();
    ScreenSettings& screen = ScreenSettings::Current();
    screen.SetSleepTimeout(ScreenSettings::NeverSleep);
    screen.SetShadows(ShadowQuality::All);
    co_await Wait::NextFrame();
    screen.SetTargetFrameRate(TargetFrameRate);
    // Checked only here, so the settings are already applied when a missing link ends the
    // sequence.
    if (!_sceneProgression) throw MissingObjectException("FirstScene: no SceneProgression on the system object");
    _sceneProgression->LoadNextSceneFromFirstScene();
}
