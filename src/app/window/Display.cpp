/*
 * Brings up the drawing stack in order of dependency: the window, the UI context made on it, the
 * renderer, and last the painter, which is built from the renderer's textures and fonts.
 */
#include "app/window/Display.h"

#include "app/WindowedRun.h"
#include "platform/content/ContentFiles.h"

bool Display::Open(const PlayOptions& o, std::string& error) {
    WindowOptions wo;
    wo.width = o.width;
    wo.height = o.height;
    wo.fullscreen = o.fullscreen;
    // Waiting for the display's refresh would otherwise be counted in the measured frame times.
    wo.vsync = o.benchFrames == 0;
    if (!window.Open(wo, error)) return false;
    imgui.emplace(window);
    if (!renderer.Init(ContentFiles::Root(), error)) {
        error = "renderer: " + error;
        return false;
    }
    painter.emplace(renderer.textures(), renderer.uiFont(), renderer.boldFont());
    return true;
}
