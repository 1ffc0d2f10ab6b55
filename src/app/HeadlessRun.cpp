#include "app/HeadlessRun.h"

#include <cmath>
#include <cstdio>

#include "app/ContentPreflight.h"
#include "app/OptionChecks.h"
#include "app/SaveDirectory.h"
#include "app/scenario/ScenarioRun.h"
#include "platform/Engine.h"
#include "platform/EventStream.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "scenes/BuildList.h"

int RunHeadless(const HeadlessOptions& o) {
    if (!ContentPreflight::Passes()) return ContentPreflight::RefusedStatus;
    if (!o.eventsPath.empty() && !EventStream::Open(o.eventsPath)) return 2;
    Random::InitState(o.common.seed);
    if (o.scratchSave) {
        auto scratch = std::make_unique<InMemoryKeyValueStore>();
        // The money the level 1 tutorial hands a new player, so the demo can buy a carriage.
        scratch->SetInt("PlayerMoney", 300);
        PlayerPrefs::Install(std::move(scratch));
    } else {
        InstallPlayerPrefs(o.common);
    }
    int result = 0;
    {
        Engine engine;
        try {
            engine.SetBuildList(BuildList::Create());
        } catch (const BuildListError& e) {
            std::fprintf(stderr, "ironhaul: %s\n", e.what());
            EventStream::Close();
            return ContentPreflight::RefusedStatus;
        }
        if (o.scene >= engine.sceneCountInBuildSettings()) {
            std::fprintf(stderr, "ironhaul: --scene %d: no scene with that build index (0..%d)\n", o.scene,
                         engine.sceneCountInBuildSettings() - 1);
            result = 2;
        } else if (!engine.LoadSceneNow(o.scene)) {
            result = 1;
        } else if (!o.scriptPath.empty() || !o.until.empty()) {
            ScenarioRunOptions run;
            run.scriptPath = o.scriptPath;
            run.until = o.until;
            run.dt = o.dt;
            run.narrate = o.narrate;
            if (o.limitGiven) run.limitSeconds = o.seconds > 0 ? o.seconds : o.frames * o.dt;
            result = RunScenario(engine, run);
        } else {
            const int64_t frames = o.seconds > 0 ? static_cast<int64_t>(std::ceil(o.seconds / o.dt)) : o.frames;
            for (int64_t i = 0; i < frames && !engine.sceneBuildFailed(); ++i) engine.Tick(static_cast<float>(o.dt));
        }
        if (engine.sceneBuildFailed()) {
            std::fprintf(stderr, "ironhaul: scene %d could not be built (see the log above)\n", engine.scene()->buildIndex());
            result = 2;
        }
        if (o.listObjects) PrintObjects(engine);
    }
    EventStream::Close();
    return result;
}

namespace {
// A week of game time; the frame count of any run fits 64 bits.
constexpr double MaxSeconds = 7 * 24 * 3600;
constexpr int MaxFrames = 100000000;
}  // namespace

CommandRun AddSimCommand(CLI::App& app) {
    auto* sub = app.add_subcommand("sim", "Run the game headless (no window)");
    auto o = std::make_shared<HeadlessOptions>();
    AddCommonOptions(*sub, o->common);
    auto* frames = sub->add_option("--frames", o->frames, "Frames to run")->check(OptionChecks::IntegerIn(0, MaxFrames));
    auto* seconds = sub->add_option("--seconds", o->seconds, "Seconds of game time to run (overrides --frames)")
                        ->check(OptionChecks::NumberIn(0, MaxSeconds));
    sub->add_option("--dt", o->dt, "Fixed frame delta time in seconds")->check(OptionChecks::NumberIn(1e-4, 0.333));
    sub->add_option("--events", o->eventsPath, "Write one JSON object per line of what happens ('-' for stdout)");
    sub->add_option("--scene", o->scene, "Build index of the scene to start from")->check(OptionChecks::IntegerIn(0, 9999));
    sub->add_option("--script", o->scriptPath, "Play a scenario file through the input devices (see docs/content.md)")
        ->check(CLI::ExistingFile);
    sub->add_option("--until", o->until, "Run until this event: a type, or type:value (level_end:win, scene_load:2)");
    sub->add_flag("--list-objects", o->listObjects, "Print the scene path of every object when the run ends");
    return [o, frames, seconds] {
        o->limitGiven = frames->count() > 0 || seconds->count() > 0;
        return RunHeadless(*o);
    };
}
