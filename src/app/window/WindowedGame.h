#pragma once
// The game of a windowed run and what drives it besides the player: the scenario, the bot, the
// input recorder, a replay.
#include <memory>

#include "app/DebugOverlay.h"
#include "app/GameHost.h"
#include "app/bot/Autoplayer.h"
#include "app/replay/InputRecorder.h"
#include "app/scenario/DeviceScenarioInput.h"
#include "app/scenario/ScenarioRun.h"
#include "app/window/DesktopServices.h"
#include "app/window/ScreenSettingsApplier.h"
#include "platform/Engine.h"

class ReplaySession;
class SceneRenderer;
struct PlayOptions;

struct WindowedGame {
    WindowedGame(const PlayOptions& o, SceneRenderer& renderer, ReplaySession* replaying);

    // The build list, the recorder, the first scene and the scenario; 0, or the exit status.
    int Start(const PlayOptions& o, int w, int h);

    // One step of the game and of what drives it; nothing while the game is paused (unfocused), so
    // the scenario and the bot wait with it. The step's milliseconds.
    double Step(float dt);

    // The seed and the save store, before anything of the game exists: a replay's come from its recording.
    struct RunSetup {
        RunSetup(const PlayOptions& o, const ReplaySession* replay);
    };

    RunSetup setup;
    DesktopServices desktop;
    Engine engine;
    GameHost host;
    ScreenSettingsApplier settings;
    InputRecorder recorder;
    ScenarioPlayback playback;
    DeviceScenarioInput botInput;
    std::unique_ptr<Autoplayer> bot;
    DebugOverlay overlay;
    ReplaySession* replay = nullptr;
};
