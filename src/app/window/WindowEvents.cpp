/*
 * Drains the SDL queue once per frame, offering each event to the UI context first and then to the
 * host.
 */
#include "app/window/WindowEvents.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "app/DebugOverlay.h"
#include "app/GameHost.h"
#include "app/GameWindow.h"

bool PollWindowEvents(GameWindow& window, GameHost& host, DebugOverlay& overlay, bool gameInput) {
    const WindowGeometry geometry = WindowGeometry::Of(window.sdl());
    bool quit = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ImGui_ImplSDL2_ProcessEvent(&e);
        // Key repeats are skipped, so holding F1 toggles the overlay once.
        if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            if (e.key.keysym.sym == SDLK_ESCAPE) quit = true;
            if (e.key.keysym.sym == SDLK_F1) overlay.Toggle();
        }
        // The overlay keeps the pointer while it is under it.
        const bool overlayHasPointer = overlay.visible() && ImGui::GetIO().WantCaptureMouse &&
                                       (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEWHEEL);
        // The host gets every event, with a flag for whether it may count as game input. Only
        // presses and the wheel are withheld over the overlay, so a release still gets through.
        host.Handle(e, geometry, gameInput && !overlayHasPointer);
    }
    return quit;
}
