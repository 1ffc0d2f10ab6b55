/*
 * Takes an engine through a scenario in one of two ways. RunScenario owns the loop: it ticks at a
 * fixed step until the script and the awaited event are done, then turns the outcome into an exit
 * code. ScenarioPlayback leaves the loop to its caller and only passes on the calls around each
 * tick. Both give a parsed script to a ScenarioRunner, which must get BeforeFrame before a tick
 * and AfterFrame after it. Two printing helpers cover narrated events and the list of scene
 * objects.
 */
#include "app/scenario/ScenarioRun.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <unordered_set>

#include "app/replay/InputRecorder.h"
#include "app/scenario/DeviceScenarioInput.h"
#include "app/scenario/ScenarioRunner.h"
#include "app/scenario/ScopedEventListener.h"
#include "platform/Engine.h"
#include "platform/EventStream.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/Image.h"

void NarrateEvent(const nlohmann::json& e) {
    const std::string type = e.value("type", "");
    const float time = e.value("time", 0.f);
    // A missing field gives an empty string. Strings come out without quotes and other values as
    // JSON text, so a number 250 prints as 250.
    auto text = [&](const char* field) {
        auto it = e.find(field);
        return it == e.end() ? std::string() : it->is_string() ? it->get<std::string>() : it->dump();
    };
    std::string line;
    if (type == "scene_load") line = "scene " + text("index") + " (" + text("name") + ")";
    else if (type == "phase_start") line = "phase " + text("phase");
    else if (type == "money") line = "money " + text("value");
    else if (type == "level_end") line = "level end: " + text("result");
    else return;
    std::printf("%8.2f s  %s\n", time, line.c_str());
    // Flushed per line so that progress shows at once even when stdout goes to a pipe or file.
    std::fflush(stdout);
}

int RunScenario(Engine& engine, const ScenarioRunOptions& o) {
    ScenarioScript script;
    // Without a script the step list stays empty, so the runner counts as finished from the start
    // and only the awaited event or the limit matters.
    script.file = "(no script)";
    if (!o.scriptPath.empty()) {
        std::string error;
        std::optional<ScenarioScript> loaded = ScenarioParser::Load(o.scriptPath, error);
        if (!loaded) {
            std::fprintf(stderr, "ironhaul sim: %s\n", error.c_str());
            return 2;
        }
        script = std::move(*loaded);
    }
    DeviceScenarioInput input;
    ScenarioRunner runner(std::move(script), input);
    ScopedEventListener narrator = o.narrate ? ScopedEventListener(NarrateEvent) : ScopedEventListener();
    // Rounded up so that a partial last step still gets a tick: a limit of 1 s with a step of 0.3
    // s gives 4 frames.
    const long frames = static_cast<long>(std::ceil(o.limitSeconds / o.dt));
    for (long i = 0; i < frames; ++i) {
        // Runs before the exit tests so that expects at the end of the script are settled without
        // another tick.
        runner.BeforeFrame();
        if (runner.Failed()) break;
        // The search starts at event 0, so an event that came while the script was still running
        // counts too.
        if (runner.Finished() && (o.until.empty() || runner.events().FindSpec(0, o.until) >= 0)) break;
        if (o.recorder) o.recorder->BeforeTick(static_cast<float>(o.dt));
        engine.Tick(static_cast<float>(o.dt));
        if (o.recorder) o.recorder->AfterTick(engine);
        if (engine.sceneBuildFailed()) break;
        runner.AfterFrame();
    }
    if (engine.sceneBuildFailed()) {
        std::fprintf(stderr, "scenario stopped: scene %d could not be built (see the log above)\n",
                     engine.scene()->buildIndex());
        return 2;
    }
    if (runner.Failed()) {
        std::fprintf(stderr, "scenario failed: %s\n", runner.failure().c_str());
        return 1;
    }
    // The last AfterFrame may complete the final step, which still passes. An expect left after it
    // does not, because only BeforeFrame runs expects.
    if (!runner.Finished()) {
        std::fprintf(stderr, "scenario failed: %s: time limit of %.0f s of game time reached\n", runner.Position().c_str(),
                     o.limitSeconds);
        return 1;
    }
    if (!o.until.empty() && runner.events().FindSpec(0, o.until) < 0) {
        std::fprintf(stderr, "scenario failed: no %s event within %.0f s of game time\n", o.until.c_str(), o.limitSeconds);
        return 1;
    }
    std::printf("scenario passed at %.2f s of game time\n", Time::time());
    return 0;
}

ScenarioPlayback::ScenarioPlayback(std::unique_ptr<ScenarioInput> input)
    : _input(input ? std::move(input) : std::make_unique<DeviceScenarioInput>()) {}
// Defined here, where ScenarioRunner is a complete type, as the unique_ptr needs for deletion.
ScenarioPlayback::~ScenarioPlayback() = default;

bool ScenarioPlayback::Load(const std::string& scriptPath, std::string& error) {
    std::optional<ScenarioScript> script = ScenarioParser::Load(scriptPath, error);
    if (!script) return false;
    // The runner keeps a reference to *_input, so _input must outlive it; the member order sees to
    // that. A second successful Load starts over, while a failed one leaves the earlier runner in
    // place.
    _runner = std::make_unique<ScenarioRunner>(std::move(*script), *_input);
    return true;
}

void ScenarioPlayback::BeforeFrame() {
    if (_runner) _runner->BeforeFrame();
}

void ScenarioPlayback::AfterFrame() {
    if (_runner) _runner->AfterFrame();
}

// With no script loaded, playback is finished and not failed.
bool ScenarioPlayback::Finished() const { return !_runner || _runner->Finished(); }
bool ScenarioPlayback::Failed() const { return _runner && _runner->Failed(); }
std::string ScenarioPlayback::failure() const { return _runner ? _runner->failure() : std::string(); }

void PrintObjects(const Engine& engine) {
    Scene* scene = engine.scene();
    if (!scene) return;
    // UI elements drawn this frame (an image that is not fully transparent, a text with letters).
    std::unordered_set<const GameObject*> drawn;
    if (const UiModule* ui = scene->FindModule<UiModule>())
        for (const UiDrawItem& item : ui->BuildDrawList()) {
            const Graphic* graphic = item.image ? static_cast<const Graphic*>(item.image) : item.text;
            const bool empty = item.text && item.text->text.empty();
            if (item.color.w > 0.f && !empty) drawn.insert(graphic->gameObject());
        }
    const ScreenInsets& inset = Screen::safeAreaInsets();
    std::printf("# screen %d %d safe-area %d %d %d %d\n", Screen::width(), Screen::height(), inset.left, inset.top,
                inset.right, inset.bottom);
    scene->ForEachObject([&](GameObject& go) {
        std::printf("%s%s", go.Path().c_str(), go.activeInHierarchy() ? "" : "  (inactive)");
        if (const RectTransform* rect = go.GetComponent<RectTransform>()) {
            const UiRect r = rect->ScreenRect();
            std::printf("  rect %.1f %.1f %.1f %.1f%s", r.x, r.y, r.width, r.height, drawn.count(&go) ? "  drawn" : "");
        }
        std::printf("\n");
    });
}
