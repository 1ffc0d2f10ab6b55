#include "app/WindowedRun.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/ContentPreflight.h"
#include "app/GameWindow.h"
#include "app/replay/ReplayRun.h"
#include "app/window/Display.h"
#include "app/window/FrameLoop.h"
#include "app/window/HeadlessFallback.h"
#include "app/window/WindowedGame.h"
#include "platform/EventStream.h"

// Opens the recording of a replay, checks for a display, the content and the event stream, then
// builds the window, the game and the frame loop (pieces in app/window/) and runs it.
int RunWindowed(const PlayOptions& options) {
    auto ownOptions = std::make_unique<PlayOptions>(options);  // on the heap: a browser runs the frames later
    PlayOptions& o = *ownOptions;
    std::optional<ReplaySession> replay;
    if (!o.replay.empty()) {
        if (!GameWindow::DisplayAvailable()) {
            std::fprintf(stderr, "ironhaul: play --replay needs a display (DISPLAY is not set); 'ironhaul sim --replay' "
                                 "plays a recording headless\n");
            return 2;
        }
        std::string error;
        replay.emplace();
        if (!replay->Open(o.replay, error)) {
            std::fprintf(stderr, "ironhaul: %s\n", error.c_str());
            return 2;
        }
        // The window the recording was made in, so that its touches land where they landed then.
        if (replay->header().screenWidth > 0 && replay->header().screenHeight > 0) {
            o.width = replay->header().screenWidth;
            o.height = replay->header().screenHeight;
        }
    }
    if (!GameWindow::DisplayAvailable()) return PlayHeadlessInstead(o, !o.screenshot.empty() || o.benchFrames > 0);
    if (!ContentPreflight::Passes()) return ContentPreflight::RefusedStatus;
    if (!o.eventsPath.empty() && !EventStream::Open(o.eventsPath)) return 1;
    // Closed on every way out, so the last lines reach the file.
    struct EventsCloser {
        ~EventsCloser() { EventStream::Close(); }
    };
    auto eventsCloser = std::make_unique<EventsCloser>();
    auto display = std::make_unique<Display>();
    std::string error;
    if (!display->Open(o, error)) {
        std::fprintf(stderr, "ironhaul: %s\n", error.c_str());
        return 1;
    }
    auto game = std::make_unique<WindowedGame>(o, display->renderer, replay ? &*replay : nullptr);
    auto loop = std::make_unique<FrameLoop>(o, *display, *game);
    if (const int status = game->Start(o, loop->screenWidth(), loop->screenHeight())) return status;
#if defined(__EMSCRIPTEN__)
    // The frames run after this returns, for the page's lifetime: the game and its window stay.
    ownOptions.release();
    eventsCloser.release();
    display.release();
    game.release();
    loop.release()->RunInBrowser();
    return 0;
#endif
    const int status = loop->Run();
    return !EventStream::Close() && status == 0 ? 1 : status;
}
