/*
 * Registers the sim subcommand and runs the game without a window. The parsed options sit in one
 * shared struct; RunHeadless checks the content, opens the event stream, then either hands over to
 * a replay or seeds the random state, sets up the save, builds an engine and loads the start
 * scene. Play then drives that scene by bot, scenario or plain frames, with the recorder following
 * along when one is open. A status of 0 means success, and a later problem does not hide an
 * earlier failure status except when a scene could not be built.
 */
#include "app/HeadlessRun.h"

#include <cmath>
#include <cstdio>

#include "app/ContentPreflight.h"
#include "app/GameBuildList.h"
#include "app/OptionChecks.h"
#include "app/RunSave.h"
#include "app/bot/AutoplayRun.h"
#include "app/bot/LevelRange.h"
#include "app/replay/InputRecorder.h"
#include "app/replay/ReplayRun.h"
#include "app/scenario/ScenarioRun.h"
#include "platform/Engine.h"
#include "platform/EventStream.h"
#include "platform/Random.h"
#include "platform/Screen.h"

namespace {
// Plays the loaded scene as the options say: the bot, a scenario, or a number of plain frames.
int Play(Engine& engine, const HeadlessOptions& o, InputRecorder* recorder) {
    if (o.autoplay) {
        AutoplayOptions a;
        a.policy = BotPolicyFromName(o.policy).value_or(BotPolicy::Greedy);
        std::string error;
        // Only the upper end is used here, since StartIndex has already taken the lower one: 3-5
        // starts at build index 3 and sets lastLevel to 5. Without --levels the bot's default
        // bounds stay.
        if (const std::optional<LevelRange> range = ParseLevelRange(o.levels, error); range && !o.levels.empty()) {
            a.lastLevel = range->last;
            a.maxLevels = 0;
        }
        a.dt = o.dt;
        a.narrate = o.narrate;
        a.statsPath = o.statsPath;
        a.recorder = recorder;
        // With neither --frames nor --seconds given, the default limit of AutoplayOptions stays.
        // Frames become game time: 600 frames at a dt of 0.02 give 12 seconds.
        if (o.limitGiven) a.limitSeconds = o.seconds > 0 ? o.seconds : o.frames * o.dt;
        return RunAutoplay(engine, a);
    }
    // --until alone also comes here, with an empty script path.
    if (!o.scriptPath.empty() || !o.until.empty()) {
        ScenarioRunOptions run;
        run.scriptPath = o.scriptPath;
        run.until = o.until;
        run.dt = o.dt;
        run.narrate = o.narrate;
        run.recorder = recorder;
        if (o.limitGiven) run.limitSeconds = o.seconds > 0 ? o.seconds : o.frames * o.dt;
        return RunScenario(engine, run);
    }
    // Rounded up so a partial frame still runs: 1 second at a dt of 0.3 gives 4 frames. The count
    // is 64-bit because a week at a dt of 0.0001 is about 6 billion frames. Zero seconds falls
    // back to the frame count.
    const int64_t frames = o.seconds > 0 ? static_cast<int64_t>(std::ceil(o.seconds / o.dt)) : o.frames;
    const float dt = static_cast<float>(o.dt);
    // A failed scene build stops the loop early; the 0 returned below is then replaced by
    // RunHeadless.
    for (int64_t i = 0; i < frames && !engine.sceneBuildFailed(); ++i) {
        if (recorder) recorder->BeforeTick(dt);
        engine.Tick(dt);
        if (recorder) recorder->AfterTick(engine);
    }
    return 0;
}

// The build index the run starts from: the first level of --levels, else --scene.
int StartIndex(const HeadlessOptions& o) {
    std::string error;
    // --levels counts only together with --autoplay; otherwise --scene decides.
    const std::optional<LevelRange> range = o.autoplay && !o.levels.empty() ? ParseLevelRange(o.levels, error) : std::nullopt;
    return range ? range->first : o.scene;
}
}  // namespace

int RunHeadless(const HeadlessOptions& o) {
    if (!ContentPreflight::Passes()) return ContentPreflight::RefusedStatus;
    if (!o.eventsPath.empty() && !EventStream::Open(o.eventsPath)) return 1;
    // A replay leaves before the seeding and save set-up below, because it takes both from the
    // recording.
    if (!o.replayPath.empty()) {
        const int result = RunReplay(o.replayPath);
        EventStream::Close();
        return result;
    }
    Random::InitState(o.common.seed);
    // Declared outside the engine's block so that it outlives the engine and can be asked for its
    // result afterwards.
    const RunSave save(o.common, o.scratchSave);
    int result = 0;
    {
        // The enclosing block destroys the engine before the final checks on the stream and the
        // save.
        Engine engine;
        if (!SetGameBuildList(engine)) {
            EventStream::Close();
            return ContentPreflight::RefusedStatus;
        }
        const int start = StartIndex(o);
        // Indices end at the count minus one: with 11 scenes, 10 is the last and 11 is refused.
        // Only the upper end is tested here; the option check keeps --scene from being negative.
        if (start >= engine.sceneCountInBuildSettings()) {
            std::fprintf(stderr, "ironhaul: no scene %d (build indices 0..%d; levels 1..%d)\n", start,
                         engine.sceneCountInBuildSettings() - 1, engine.sceneCountInBuildSettings() - 1);
            EventStream::Close();
            return 2;
        }
        InputRecorder recorder;
        std::string error;
        if (!o.recordPath.empty() &&
            !recorder.Open(o.recordPath, {o.common.seed, {}, std::to_string(start), Screen::width(), Screen::height(), {}, {}}, error)) {
            std::fprintf(stderr, "ironhaul: %s\n", error.c_str());
            EventStream::Close();
            return 1;
        }
        // The recorder is open only with --record, so Play gets null otherwise and skips its
        // recording calls.
        if (!engine.LoadSceneNow(start)) result = 1;
        else result = Play(engine, o, recorder.open() ? &recorder : nullptr);
        // Covers a failure during the load as well as one during play, and overrides the status of
        // either.
        if (engine.sceneBuildFailed()) {
            std::fprintf(stderr, "ironhaul: scene %d could not be built (see the log above)\n", engine.scene()->buildIndex());
            result = 2;
        }
        // Finish takes the engine, so it must run before this block ends. A write error changes
        // only a status of 0.
        if (recorder.open()) {
            const std::string hash = recorder.Finish(engine);
            if (recorder.writeError().empty()) {
                std::printf("state_hash %s (recorded in %s)\n", hash.c_str(), o.recordPath.c_str());
            } else {
                std::fprintf(stderr, "ironhaul: %s\n", recorder.writeError().c_str());
                if (result == 0) result = 1;
            }
        }
        if (o.listObjects) PrintObjects(engine);
    }
    // Close stands first in the condition so that the stream is closed even when the run has
    // already failed.
    if (!EventStream::Close() && result == 0) result = 1;
    if (!save.Kept() && result == 0) result = 1;
    return result;
}

namespace {
// A replay runs as it was recorded: an option that would change the run is refused rather than
// silently ignored. Empty when none is given, else the message.
std::string ReplayRefusedOption(const CLI::App& sub) {
    // Each name must be registered in AddSimCommand, as get_option throws for an unknown one. A
    // new option that would change a replayed run belongs in this list.
    static const std::pair<const char*, const char*> refused[] = {
        {"--dt", "each frame's dt comes from the recording"},
        {"--seed", "the seed comes from the recording's header"},
        {"--scene", "the scene comes from the recording's header"},
        {"--frames", "a replay plays every recorded frame"},
        {"--seconds", "a replay plays every recorded frame"},
        {"--until", "a replay plays every recorded frame"},
        {"--save-dir", "a replay starts from the save held in the recording, on a copy in memory"},
        {"--fresh-save", "a replay starts from the save held in the recording, on a copy in memory"},
        {"--list-objects", "a replay prints only its state hash"},
    };
    // The count tells a typed option from a default, so --dt is refused even when given its
    // default value.
    for (const auto& [name, why] : refused)
        if (sub.get_option(name)->count() > 0)
            return std::string(name) + " cannot be used with --replay: " + why + " (the option would be ignored)";
    return {};
}

// A week of game time; the frame count of any run fits 64 bits.
constexpr double MaxSeconds = 7 * 24 * 3600;
constexpr int MaxFrames = 100000000;
}  // namespace

CommandRun AddSimCommand(CLI::App& app) {
    auto* sub = app.add_subcommand("sim", "Run the game headless (no window)");
    // The options below are bound to this struct by reference and filled at parse time, after this
    // function has returned. The returned function holds the shared pointer, so it must be kept
    // until parsing is over.
    auto o = std::make_shared<HeadlessOptions>();
    AddCommonOptions(*sub, o->common);
    auto* frames = sub->add_option("--frames", o->frames, "Frames to run")->check(OptionChecks::IntegerIn(0, MaxFrames));
    auto* seconds = sub->add_option("--seconds", o->seconds, "Seconds of game time to run (overrides --frames)")
                        ->check(OptionChecks::NumberIn(0, MaxSeconds));
    sub->add_option("--dt", o->dt, "Fixed frame delta time in seconds")->check(OptionChecks::NumberIn(1e-4, 0.333));
    sub->add_option("--events", o->eventsPath, "Write one JSON object per line of what happens ('-' for stdout)")
        ->check(OptionChecks::NonEmpty());
    sub->add_option("--scene", o->scene, "Build index of the scene to start from")->check(OptionChecks::IntegerIn(0, 9999));
    auto* script = sub->add_option("--script", o->scriptPath, "Play a scenario file through the input devices (see docs/content.md)")
                       ->check(OptionChecks::NonEmpty() & CLI::ExistingFile);
    sub->add_option("--until", o->until, "Run until this event: a type, or type:value (level_end:win, scene_load:2)")
        ->check(OptionChecks::NonEmpty());
    sub->add_flag("--list-objects", o->listObjects, "Print the scene path of every object when the run ends");
    auto* autoplay = sub->add_flag("--autoplay", o->autoplay, "Let the bot play (see docs/balance.md)")->excludes(script);
    sub->add_option("--policy", o->policy, "How the bot spends money: " + BotPolicyNames())
        ->check(CheckBotPolicy)
        ->needs(autoplay);
    sub->add_option("--levels", o->levels, "The bot starts at level FIRST and stops once LAST is won (FIRST-LAST)")
        ->check(CheckLevelRange)
        ->needs(autoplay);
    sub->add_flag("--fresh-save", o->scratchSave, "Play on a new in-memory save (the player's progress is untouched)");
    sub->add_option("--stats", o->statsPath, "Write the bot run's measurements as JSON lines (balance report)")
        ->check(OptionChecks::NonEmpty())
        ->needs(autoplay);
    auto* record = sub->add_option("--record", o->recordPath, "Record the seed, content hash and every frame's input to FILE")
                       ->check(OptionChecks::NonEmpty());
    auto* replay = sub->add_option("--replay", o->replayPath, "Play a recording back headless and print its state hash")
                       ->check(CLI::ExistingFile)
                       ->excludes(script, autoplay, record);
    return [o, sub, frames, seconds, replay] {
        if (replay->count() > 0)
            if (const std::string refused = ReplayRefusedOption(*sub); !refused.empty()) {
                std::fprintf(stderr, "ironhaul: sim: %s\n", refused.c_str());
                return 2;
            }
        // The frame and second fields alone cannot show whether the user set a limit, so Play
        // relies on this flag.
        o->limitGiven = frames->count() > 0 || seconds->count() > 0;
        return RunHeadless(*o);
    };
}
