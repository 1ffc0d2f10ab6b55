/*
 * Assembles the game with its optional drivers and advances them together. Construction sets up
 * the seed, the saves and the input, Start then loads the scene and the scenario, and Step runs
 * one tick with the drivers called before and after it.
 */
#include "app/window/WindowedGame.h"

#include <cstdio>
#include <optional>
#include <string>

#include "app/ContentPreflight.h"
#include "app/GameBuildList.h"
#include "app/SaveDirectory.h"
#include "app/StartScene.h"
#include "app/WindowedRun.h"
#include "app/replay/ReplayRun.h"
#include "app/scenario/TouchScenarioInput.h"
#include "app/window/FrameClock.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/input/InputDevices.h"

using FrameClock::Clock;

// Runs before the engine is built because setup is declared first in the struct; moving that
// member would break this. With a replay, the options' seed and save store are not used.
WindowedGame::RunSetup::RunSetup(const PlayOptions& o, const ReplaySession* replay) {
    if (replay) {
        replay->InstallRun();
        return;
    }
    Random::InitState(o.common.seed);
    InstallPlayerPrefs(o.common);
}

WindowedGame::WindowedGame(const PlayOptions& o, SceneRenderer& renderer, ReplaySession* replaying)
    : setup(o, replaying), host(engine, InputDevices::Current()), settings(renderer),
      playback(o.touch ? std::make_unique<TouchScenarioInput>(host) : nullptr) {
    replay = replaying;
    host.input().Start(InputDevices::Current());
    Screen::SetSafeAreaInsets(o.safeArea);
    // An unknown policy name falls back to Greedy.
    if (o.autoplay) bot = std::make_unique<Autoplayer>(BotPolicyFromName(o.policy).value_or(BotPolicy::Greedy), botInput);
    if (o.overlay) overlay.Show();
}

int WindowedGame::Start(const PlayOptions& o, int w, int h) {
    std::string error;
    if (!SetGameBuildList(engine)) return ContentPreflight::RefusedStatus;
    // Opened before the scene starts, with the seed, scene and screen size of the run.
    if (!o.record.empty() && !recorder.Open(o.record, {o.common.seed, {}, o.scene, w, h, {}, {}}, error)) {
        std::fprintf(stderr, "ironhaul: %s\n", error.c_str());
        return 1;
    }
    if (!StartScene(engine, replay ? replay->header().scene : o.scene, error)) {
        std::fprintf(stderr, "ironhaul: %s\n", error.c_str());
        return 2;
    }
    if (!o.script.empty() && !playback.Load(o.script, error)) {
        std::fprintf(stderr, "ironhaul: %s\n", error.c_str());
        return 2;
    }
    return 0;
}

double WindowedGame::Step(float dt) {
    // Checked before the replay is asked for a frame, so a pause uses up no recorded input.
    if (host.lifecycle().paused()) return 0.0;
    if (replay) {
        const std::optional<float> recorded = replay->Next(InputDevices::Current());
        if (!recorded) return 0.0;
        // The recorded dt replaces the measured one, so the ticks keep their recorded lengths
        // whatever the speed of this machine.
        dt = *recorded;
    }
    playback.BeforeFrame();
    if (bot) bot->BeforeFrame();
    // Comes after the scenario and the bot have had their turn, and is given the same dt as the
    // tick.
    if (recorder.open()) recorder.BeforeTick(dt);
    const auto tickStart = Clock::now();
    host.Step(dt);  // the engine clamps long frames
    const double ms = FrameClock::Ms(Clock::now() - tickStart);
    if (recorder.open()) recorder.AfterTick(engine);
    if (replay) replay->AfterTick(engine);
    if (bot) bot->AfterFrame();
    playback.AfterFrame();
    return ms;
}
