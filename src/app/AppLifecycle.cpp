#include "app/AppLifecycle.h"

#include "platform/KeyValueStore.h"
#include "platform/Log.h"

void AppLifecycle::AddPauseListener(PauseListener listener) { _listeners.push_back(std::move(listener)); }

void AppLifecycle::SetAway(bool background, bool unfocused) {
    const bool wasPaused = paused();
    _background = background;
    _unfocused = unfocused;
    // Minimising a window that has already lost focus leaves paused() true, so there is no second
    // flush or notice.
    if (paused() == wasPaused) return;
    if (paused()) PlayerPrefs::Current().Flush();
    for (const PauseListener& listener : _listeners) listener(paused());
}

void AppLifecycle::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: SetAway(true, _unfocused); break;
        // Back in front: whatever focus events the system sent while away, the game runs again.
        case SDL_APP_DIDENTERFOREGROUND: SetAway(false, false); break;
        case SDL_APP_LOWMEMORY:
            // The system may end the app next.
            Log::Warning("the system is low on memory");
            PlayerPrefs::Current().Flush();
            break;
        case SDL_APP_TERMINATING:
        case SDL_QUIT:
            _quit = true;
            PlayerPrefs::Current().Flush();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: SetAway(_background, true); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: SetAway(_background, false); break;
                // Minimised, or (in a browser) its tab hidden: the game stands still until it shows again.
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: SetAway(true, _unfocused); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN: SetAway(false, _unfocused); break;
                case SDL_WINDOWEVENT_CLOSE:
                    _quit = true;
                    PlayerPrefs::Current().Flush();
                    break;
                default: break;
            }
            break;
        default: break;
    }
}
