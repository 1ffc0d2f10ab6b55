// ironhaul play: the game in a window (see WindowedRun). Without a display it says so and falls
// back to a short headless run.
#include <algorithm>
#include <cstdio>

#include "app/OptionChecks.h"
#include "app/TestScenes.h"
#include "app/WindowedRun.h"
#include "app/bot/BotPolicy.h"

namespace {
// "540x960" -> 540, 960; empty string when valid, else the CLI error text.
std::string ParseWindowSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    // rest catches trailing text through the count of conversions: "540x960" gives exactly 3,
    // "540x960px" gives 4, and "540" only 1.
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X') || w < 64 || h < 64 ||
        w > 16384 || h > 16384)
        return "expected WIDTHxHEIGHT in pixels (64..16384), such as 540x960; got '" + text + "'";
    // The outputs are written only once the whole text has passed, so a refused size leaves the
    // caller's values as they were.
    width = w;
    height = h;
    return {};
}
// "0,90,0,0" -> left, top, right, bottom insets in pixels; empty string when valid, else the CLI error.
std::string ParseSafeArea(const std::string& text, ScreenInsets& insets) {
    // Parsed into a local copy first, so a refused text cannot leave the caller with some edges
    // changed and others not.
    ScreenInsets i;
    char rest = 0;
    // Exactly four conversions are accepted: "0,90,0" stops at three, and "0,90,0,0,5" reaches
    // five because the extra comma lands in rest.
    if (std::sscanf(text.c_str(), "%d,%d,%d,%d%c", &i.left, &i.top, &i.right, &i.bottom, &rest) != 4 || i.left < 0 ||
        i.top < 0 || i.right < 0 || i.bottom < 0)
        return "expected four insets in pixels LEFT,TOP,RIGHT,BOTTOM (each 0 or more), such as 0,90,0,0; got '" + text +
               "'";
    insets = i;
    return {};
}
}  // namespace

// Declares the options and returns the function that runs the command once parsing is done. Until
// that function is called, nothing has been started.
CommandRun AddPlayCommand(CLI::App& app) {
    auto* sub = app.add_subcommand("play", "Start the game in a window");
    // Shared ownership keeps the options alive after this function returns: CLI11 writes into
    // these fields while parsing, and the callbacks and the returned function hold their own
    // references to the same object.
    auto o = std::make_shared<PlayOptions>();
    AddCommonOptions(*sub, o->common);
    sub->add_option_function<std::string>(
           "--window",
           [o](const std::string& text) {
               // Throwing ValidationError from the callback makes a bad size an ordinary parse
               // error, reported under the option's name like those of the checked options.
               if (std::string e = ParseWindowSize(text, o->width, o->height); !e.empty()) throw CLI::ValidationError("--window", e);
           },
           "Window size WIDTHxHEIGHT (default 540x960, portrait)")
        ->type_name("WxH");
    sub->add_flag("--fullscreen", o->fullscreen, "Fill the screen");
    sub->add_option_function<std::string>(
           "--safe-area",
           [o](const std::string& text) {
               if (std::string e = ParseSafeArea(text, o->safeArea); !e.empty()) throw CLI::ValidationError("--safe-area", e);
           },
           "Pixels a notch or rounded corners take from each edge, as a phone reports them (default 0,0,0,0)")
        ->type_name("L,T,R,B");
    sub->add_flag("--list-objects", o->listObjects,
                  "When the run ends, print every object; UI elements with their screen rectangle");
    sub->add_flag("--debug-overlay", o->overlay, "Start with the debug overlay (F1) shown");
    sub->add_option("--scene", o->scene, "Build index or test scene name (render-test, zombies-10, zombies-1000)")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                const std::vector<std::string> names = TestScenes::Names();
                // The number check is called directly and its empty result means accepted. So "12"
                // passes as a build index, while "zombies-10" fails that test and must match a
                // test scene name exactly, including case.
                if (OptionChecks::IntegerIn(0, 9999)(text).empty() ||
                    std::find(names.begin(), names.end(), text) != names.end())
                    return {};
                std::string list;
                for (const std::string& n : names) list += ", " + n;
                // Each name was added with a leading ", ", so substr(2) drops the first separator.
                return "expected a build index or a test scene (" + list.substr(2) + "), got '" + text + "'";
            },
            "INDEX|NAME"));
    sub->add_option("--screenshot", o->screenshot, "Render --frames frames, write the last one to this PNG, exit");
    // The option's pointer is kept because the returned function needs to know whether it was
    // typed.
    auto* frames = sub->add_option("--frames", o->frames, "Frames to render for --screenshot (default 30; with --replay: stop after N)")
                       ->check(OptionChecks::IntegerIn(1, 1000000));
    auto* script = sub->add_option("--script", o->script, "Play a scenario (docs/content.md); with --screenshot, shoot the frame it ends")
                       ->check(CLI::ExistingFile);
    auto* touch = sub->add_flag("--touch", o->touch, "Play the --script as finger events through the window's event handling (no keys)");
    sub->add_option("--events", o->eventsPath, "Write one JSON object per line of what happens ('-' for stdout)")
        ->check(OptionChecks::NonEmpty());
    auto* autoplay = sub->add_flag("--autoplay", o->autoplay, "Let the bot play (a demo; see docs/balance.md)");
    // needs() refuses a policy without --autoplay, where no bot would be there to follow it.
    sub->add_option("--policy", o->policy, "How the bot spends money: " + BotPolicyNames())
        ->check(CheckBotPolicy)
        ->needs(autoplay);
    auto* record = sub->add_option("--record", o->record, "Record the seed, content hash and every frame's input (sim --replay plays it)")
                       ->check(OptionChecks::NonEmpty());
    auto* bench = sub->add_option("--bench-frames", o->benchFrames, "Time this many frames without vsync and print the medians")
                      ->check(OptionChecks::IntegerIn(1, 1000000));
    // A recording supplies the input itself, so the options that drive or record the game another
    // way are refused during parsing, whichever order they are typed in.
    sub->add_option("--replay", o->replay, "Show a recording in the window, at its own size (with --screenshot: shoot its last frame)")
        ->check(CLI::ExistingFile)
        ->excludes(script, touch, autoplay, record, bench);
    // sub and frames are plain pointers to objects the CLI app owns, so the app must still exist
    // when this function is called.
    return [o, sub, frames] {
        // The stored value cannot tell a typed 30 from the default 30; the count can. A replay
        // stops early only on a typed limit.
        o->framesGiven = frames->count() > 0;
        // These are checked by name after parsing, so the message can explain why the option has
        // no place in a replay. The first one found ends the command with exit code 2, before
        // RunWindowed is reached.
        if (!o->replay.empty())
            for (const char* name : {"--seed", "--scene", "--save-dir", "--window", "--fullscreen", "--safe-area"})
                if (sub->get_option(name)->count() > 0) {
                    std::fprintf(stderr,
                                 "ironhaul: play: %s cannot be used with --replay: a replay runs on the recording's own "
                                 "seed, scene, save and screen (the option would be ignored)\n",
                                 name);
                    return 2;
                }
        return RunWindowed(*o);
    };
}
