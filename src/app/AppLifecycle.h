#pragma once
// The app's life as a phone reports it through SDL (background, foreground, terminating, low
// memory) and as the desktop does (focus, minimising, closing the window). Away from the front
// (in the background, minimised or unfocused) the game is paused: the host stops ticking it, so game
// time stands still and the level stays as it was; pause listeners (audio) are told, and the store is
// flushed so every committed value is in its file before the system may end the process.
#include <SDL.h>

#include <functional>
#include <vector>

class AppLifecycle {
public:
    // Called with true when the game pauses and false when it resumes.
    using PauseListener = std::function<void(bool paused)>;
    void AddPauseListener(PauseListener listener);

    // Updates the state from one event; other events are ignored.
    void Handle(const SDL_Event& e);

    bool paused() const { return _background || _unfocused; }
    // In the background or minimised: nothing may be drawn (a phone has no surface then).
    bool hidden() const { return _background; }
    // The window was closed or the system is ending the app.
    bool quitRequested() const { return _quit; }

private:
    void SetAway(bool background, bool unfocused);

    bool _background = false;
    bool _unfocused = false;
    bool _quit = false;
    std::vector<PauseListener> _listeners;
};
