/*
 * Splits a frame in two: Prepare fills _frame on the CPU, and Draw submits that same _frame to GL
 * with the UI after it. Init must succeed before either call, because it creates the builder and
 * texture cache they dereference. Both fonts are packed into one atlas, which the cache holds as a
 * single texture.
 */
#include "app/render/SceneRenderer.h"

#include <imgui.h>

#include <chrono>
#include <cstdint>
#include <filesystem>

#include "app/render/SceneCamera.h"
#include "platform/Log.h"

namespace {
constexpr const char* UiFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* WorldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

ImFont* LoadFont(ImFontAtlas& atlas, const char* path, float pixels) {
    if (std::filesystem::exists(path)) {
        // Inclusive first and last pairs, ended by zero. ImGui keeps the pointer, not a copy, so
        // the array must outlive the atlas build.
        static const ImWchar ranges[] = {0x0020, 0x00FF, 0x2190, 0x21FF, 0x2500, 0x25FF, 0};
        if (ImFont* f = atlas.AddFontFromFileTTF(path, pixels, nullptr, ranges)) return f;
    }
    Log::Warning(std::string("RENDER: font ") + path + " not found; using the built-in font");
    ImFontConfig config;
    config.SizePixels = pixels;
    return atlas.AddFontDefault(&config);
}
}  // namespace

bool SceneRenderer::Init(const std::string& contentDir, std::string& error) {
    if (!_gl.Init(error) || !_ui.Init(error)) return false;
    _textures = std::make_unique<TextureCache>(contentDir + "/sprites");
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    _uiFont = LoadFont(atlas, UiFontPath, 32.f);
    _worldFont = LoadFont(atlas, WorldFontPath, 48.f);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // Rasterises the atlas, so both fonts have to be added before this.
    atlas.GetTexDataAsRGBA32(&pixels, &w, &h);
    _textures->SetFontAtlas(pixels, w, h);
    // The ImGui texture id carries a cache index, not a GL name.
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(FontTexture)));
    ImGui::GetIO().FontDefault = _uiFont;
    _builder = std::make_unique<FrameBuilder>(_worldFont, _textures.get());
    // SetShadows may have run before the builder existed; its choice is passed on here.
    _builder->SetShadowsEnabled(_shadowsEnabled);
    return true;
}

void SceneRenderer::Prepare(const Scene* scene, int width, int height, float time) {
    const auto start = std::chrono::steady_clock::now();
    const CameraView camera = SceneCamera::ViewOf(scene, width, height);
    if (scene) {
        _builder->Build(*scene, camera, time, _frame);
    } else {
        // Otherwise the previous scene's contents would be drawn again.
        _frame.Clear();
        _frame.camera = camera;
    }
    _prepareMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

FrameStats SceneRenderer::Draw(const ImDrawData* ui) {
    FrameStats stats;
    stats.prepareMs = _prepareMs;
    stats.render = _gl.Render(_frame, *_textures);
    stats.uiDrawCalls = _ui.Render(ui, *_textures);
    return stats;
}
