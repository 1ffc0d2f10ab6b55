// Ironhaul in a web browser: the same game as `ironhaul play`, in the page's canvas.
// The saved progress lives in the browser's IndexedDB: SDL's per-user folder (/libsdl) is an IDBFS
// mount, read in before the game starts and written back a moment after every change (and when
// the tab is hidden or closed). The page's address may carry options: ?events=1 writes the event
// stream to the console (the browser test reads it), &seed=N seeds the game's random source.
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "app/WindowedRun.h"
#include "platform/Log.h"
#include "platform/PlayerNotice.h"

namespace {
PlayOptions Options;

std::string QueryValue(const char* name) {
    char* value = reinterpret_cast<char*>(EM_ASM_INT(
        {
            const v = new URLSearchParams(window.location.search).get(UTF8ToString($0));
            return v === null ? 0 : stringToNewUTF8(v);
        },
        name));
    if (!value) return {};
    std::string text = value;
    std::free(value);
    return text;
}
}  // namespace

// The page's storage refused to read or keep the save (blocked, private mode, full): the game goes
// on in memory and says so on screen.
extern "C" EMSCRIPTEN_KEEPALIVE void IronhaulSaveFailed(const char* text) {
    Log::Error(std::string("prefs: ") + text);
    PlayerNotice::Post(text);
}

extern "C" EMSCRIPTEN_KEEPALIVE void IronhaulStart() {
    if (const int status = RunWindowed(Options)) EM_ASM({ Module.setStatus('Ironhaul stopped (status ' + $0 + ')'); }, status);
}

int main() {
    if (QueryValue("events") == "1") Options.eventsPath = "-";
    if (const std::string seed = QueryValue("seed"); !seed.empty()) Options.common.seed = std::strtoull(seed.c_str(), nullptr, 10);
    EM_ASM({
        Module.setStatus("");
        FS.mkdir('/libsdl');
        var storage = null;
        try { storage = window.indexedDB || null; } catch (e) {}  // a private window may refuse even the look
        if (!storage) {
            Module.ccall('IronhaulSaveFailed', null, ['string'],
                         ['This browser keeps no saved progress here: nothing will be kept']);
            Module._IronhaulStart();
            return;
        }
        FS.mount(IDBFS, {}, '/libsdl');
        FS.syncfs(true, function(error) {
            if (error)
                Module.ccall('IronhaulSaveFailed', null, ['string'],
                             ['Saved progress cannot be read in this browser: nothing will be kept']);
            Module.ironhaulWatchSave();
            Module._IronhaulStart();
        });
    });
    emscripten_exit_with_live_runtime();
}
