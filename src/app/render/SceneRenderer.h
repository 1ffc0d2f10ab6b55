#pragma once
// The renderer as the host sees it: prepares a frame from the scene on the CPU (FrameBuilder),
// draws it with GL (GlRenderer), then draws the ImGui draw data of the screen-space UI on top.
// Needs a current GL ES 3 context and an ImGui context.
#include <memory>
#include <string>

#include "app/render/FrameBuilder.h"
#include "app/render/GlRenderer.h"
#include "app/render/ImGuiGl.h"
#include "app/render/TextureCache.h"

struct ImDrawData;
struct ImFont;
class Scene;

struct FrameStats {
    RenderStats render;
    int uiDrawCalls = 0;
    double prepareMs = 0.0;  // CPU time building the frame data
    int drawCalls() const { return render.drawCalls + uiDrawCalls; }
};

class SceneRenderer {
public:
    // Loads the fonts into the current ImGui context, compiles shaders, uploads meshes.
    bool Init(const std::string& contentDir, std::string& error);
    // Shadow map edge in texels (0: no shadows); soft shadows filter four taps, hard ones one.
    void SetShadows(int texels, bool soft) {
        _gl.SetShadowResolution(texels);
        _gl.SetSoftShadows(soft);
        _shadowsEnabled = texels > 0;
        if (_builder) _builder->SetShadowsEnabled(_shadowsEnabled);
    }

    // Builds the frame data of `scene` (null: sky only) for a viewport of width x height pixels.
    void Prepare(const Scene* scene, int width, int height, float time);
    // Draws the prepared frame and then the UI draw data; returns what it cost.
    FrameStats Draw(const ImDrawData* ui);

    const FrameData& frame() const { return _frame; }
    TextureCache& textures() { return *_textures; }
    ImFont* uiFont() const { return _uiFont; }
    ImFont* boldFont() const { return _worldFont; }

private:
    std::unique_ptr<TextureCache> _textures;
    std::unique_ptr<FrameBuilder> _builder;
    GlRenderer _gl;
    ImGuiGl _ui;
    FrameData _frame;
    double _prepareMs = 0.0;
    bool _shadowsEnabled = true;
    ImFont* _uiFont = nullptr;
    ImFont* _worldFont = nullptr;
};
