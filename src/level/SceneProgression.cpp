/*
 * Turns a win, a loss or a start from the first scene into a scene load, using counters kept in
 * the key-value store. OnSyncAfterStart restarts the clock that the finish and restart reports
 * measure from. The saved index is advanced or clamped to the build list before a scene is chosen
 * from it.
 */
#include "level/SceneProgression.h"

#include <algorithm>

#include "core/CoreExceptions.h"
#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/Random.h"
#include "analytics/AnalyticsHandler.h"

int SceneProgression::CurrentScene() const { return PlayerPrefs::GetInt(CurrentSceneKey, 1); }
int SceneProgression::TotalFinishedScenes() const { return PlayerPrefs::GetInt(TotalFinishedScenesKey, 1); }
void SceneProgression::SetCurrentScene(int value) { PlayerPrefs::SetInt(CurrentSceneKey, value); }
void SceneProgression::SetTotalFinishedScenes(int value) { PlayerPrefs::SetInt(TotalFinishedScenesKey, value); }
int SceneProgression::LastLoadedScene() const { return PlayerPrefs::GetInt(LastLoadedRandomKey, -1); }
void SceneProgression::SetLastLoadedScene(int value) { PlayerPrefs::SetInt(LastLoadedRandomKey, value); }

void SceneProgression::DeclareInjection(InjectionPoints& in) {
    InjectedMono::DeclareInjection(in);
    in.In(_analytics);
}

AnalyticsHandler& SceneProgression::Analytics() const {
    if (!_analytics) throw MissingObjectException("SceneProgression: no AnalyticsHandler on the system object");
    return *_analytics;
}

void SceneProgression::OnSyncAfterStart() {
    // Index 0 is the first scene and -1 means no scene; neither counts as a level start.
    if (SceneManager::GetActiveSceneBuildIndex() <= 0) return;
    Analytics().LevelStart(TotalFinishedScenes());
    _startLevel = std::chrono::system_clock::now();
}

int SceneProgression::ElapsedSeconds() const {
    const auto elapsed = std::chrono::system_clock::now() - _startLevel;
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
}

void SceneProgression::ClampCurrentScene(int count) {
    if (CurrentScene() < count) return;
    const int last = LastLoadedScene();
    // With 5 scenes and a saved index of 5, a last random level of 3 gives 3; with none stored
    // (-1) the result is 4.
    SetCurrentScene(last > 0 ? last : count - 1);
}

void SceneProgression::LoadNextScene(bool isFinalRandom) {
    const int count = SceneManager::sceneCountInBuildSettings();
    const int active = SceneManager::GetActiveSceneBuildIndex();
    // Reported before the counter goes up, so the finish carries the number of the level just won.
    Analytics().LevelFinish(TotalFinishedScenes(), ElapsedSeconds());
    SetTotalFinishedScenes(TotalFinishedScenes() + 1);
    // Only raises the index, so winning scene 2 with 4 saved keeps 4. Winning the last of 5 scenes
    // saves 5, which equals count and marks the list as exhausted.
    if (CurrentScene() < active + 1) SetCurrentScene(active + 1);
    if (CurrentScene() < count) {
        SceneManager::LoadScene(CurrentScene());
        return;
    }
    if (!isFinalRandom) {
        SceneManager::LoadScene(count - 1);
    } else if (count == 2) {
        // Index 1 is the only level here, and a random range starting at 2 would be empty.
        SceneManager::LoadScene(1);
    } else {
        const int random = Random::Range(2, count);
        // Remembered because the saved index stays past the list; ClampCurrentScene needs this
        // value to replay the same level after a loss.
        SetLastLoadedScene(random);
        SceneManager::LoadScene(random);
    }
}

void SceneProgression::ReloadScene() {
    ClampCurrentScene(SceneManager::sceneCountInBuildSettings());
    Analytics().Restart(TotalFinishedScenes(), ElapsedSeconds());
    // A damaged negative index goes to the first scene, which puts the player back on a level.
    SceneManager::LoadScene(std::max(CurrentScene(), 0));
}

void SceneProgression::LoadNextSceneFromFirstScene() {
    ClampCurrentScene(SceneManager::sceneCountInBuildSettings());
    if (CurrentScene() <= 0) SetCurrentScene(1);
    SceneManager::LoadScene(CurrentScene());
}
