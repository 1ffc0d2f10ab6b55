#pragma once
// The player's place in the build list (index 0 the first scene, 1.. the levels), kept in the
// key-value store, and the choice of the scene to load when a level is won or lost.
//
//   "CurrentScene"        build index of the level to play next or again (default 1)
//   "TotalFinishedScenes" the level number shown to the player: won levels + 1 (default 1)
//   "LastLoadedRandom"    the level picked at random once the list is exhausted (default -1)
//
// The counters are read from and written to the store on every access; nothing is cached.
// A framework component: its analytics link is injected; it sits on the system object beside the
// level state machine, which calls it at the end of each level.
#include <chrono>

#include "combat/ISceneProgress.h"
#include "framework/InjectedMono.h"
#include "framework/InjectionPoints.h"

class AnalyticsHandler;

class SceneProgression : public InjectedMono, public ISceneProgress {
public:
    static constexpr const char* CurrentSceneKey = "CurrentScene";
    static constexpr const char* TotalFinishedScenesKey = "TotalFinishedScenes";
    static constexpr const char* LastLoadedRandomKey = "LastLoadedRandom";

    int CurrentScene() const;
    int TotalFinishedScenes() const override;

    void DeclareInjection(InjectionPoints& in) override;
    // In a level scene: reports the level start and starts the level clock.
    void OnSyncAfterStart() override;

    // Leaves a won level: the next level in the list; once the list is exhausted the last level
    // again, or with isFinalRandom a random level from index 2 on.
    void LoadNextScene(bool isFinalRandom);
    // Replays the current level after a loss.
    void ReloadScene();
    // From the first scene into the saved level.
    void LoadNextSceneFromFirstScene();

private:
    void SetCurrentScene(int value);
    void SetTotalFinishedScenes(int value);
    int LastLoadedScene() const;
    void SetLastLoadedScene(int value);
    // An index past the list (the random mode) goes back to the random level, or the last one.
    void ClampCurrentScene(int count);
    int ElapsedSeconds() const;
    AnalyticsHandler& Analytics() const;

    AnalyticsHandler* _analytics = nullptr;
    std::chrono::system_clock::time_point _startLevel = std::chrono::system_clock::now();
};
