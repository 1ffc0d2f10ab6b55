/*
 * Ties the UI context and its SDL back end to the lifetime of one object.
 */
#include "app/window/ImGuiSession.h"

#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "app/GameWindow.h"

ImGuiSession::ImGuiSession(GameWindow& window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // nothing written next to the binary
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window.sdl(), window.context());
}

// The back end goes first because its shutdown still needs the live context.
ImGuiSession::~ImGuiSession() {
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}
