// ironhaul play: a window with an OpenGL ES 3 context running the frame loop.
// Without a display it says so and falls back to a short headless run.
#include <SDL.h>
#include <GLES3/gl3.h>

#include <cstdio>
#include <cstdlib>

#include "app/HeadlessRun.h"
#include "app/SaveDirectory.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "scenes/BuildList.h"

namespace {
struct PlayOptions {
    CommonOptions common;
    int width = 540;
    int height = 960;
};

int RunWindowed(const PlayOptions& o) {
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!hasDisplay || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::printf("ironhaul: no display available (%s); running a short headless demo instead.\n",
                    hasDisplay ? SDL_GetError() : "DISPLAY is not set");
        HeadlessOptions h;
        h.common = o.common;
        h.frames = 300;
        return RunHeadless(h);
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("Ironhaul", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "ironhaul: cannot create an OpenGL ES 3 window: %s\n", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_GL_SetSwapInterval(1);
    Random::InitState(o.common.seed);
    InstallPlayerPrefs(o.common);
    {
        Engine engine;
        bool running = true;
        try {
            engine.SetBuildList(BuildList::Create());
        } catch (const BuildListError& e) {
            std::fprintf(stderr, "ironhaul: %s\n", e.what());
            running = false;
        }
        if (running) running = engine.LoadSceneNow(0);
        Uint64 last = SDL_GetPerformanceCounter();
        while (running) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT || (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE)) running = false;
            }
            const Uint64 now = SDL_GetPerformanceCounter();
            const float dt = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
            last = now;
            engine.Tick(dt);
            int w, h;
            SDL_GL_GetDrawableSize(window, &w, &h);
            glViewport(0, 0, w, h);
            glClearColor(0.55f, 0.62f, 0.68f, 1.f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            SDL_GL_SwapWindow(window);
        }
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
}  // namespace

CommandRun AddPlayCommand(CLI::App& app) {
    auto* sub = app.add_subcommand("play", "Start the game in a window");
    auto o = std::make_shared<PlayOptions>();
    AddCommonOptions(*sub, o->common);
    return [o] { return RunWindowed(*o); };
}
