#include "app/DebugOverlay.h"

#include <imgui.h>

#include "platform/Engine.h"
#include "platform/Scene.h"

void DebugOverlay::Draw(Engine& engine, const FrameStats& last, double frameMs) {
    _history[_cursor] = static_cast<float>(frameMs);
    _cursor = (_cursor + 1) % IM_ARRAYSIZE(_history);
    if (!_visible) return;
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.75f);
    ImGui::PushFont(ImGui::GetIO().FontDefault);
    ImGui::SetWindowFontScale(0.6f);
    if (ImGui::Begin("Debug (F1)", &_visible, ImGuiWindowFlags_AlwaysAutoResize)) {
        ImGui::SetWindowFontScale(0.6f);
        ImGui::Text("frame %.2f ms (%.0f fps)", frameMs, frameMs > 0 ? 1000.0 / frameMs : 0.0);
        ImGui::PlotLines("##frames", _history, IM_ARRAYSIZE(_history), _cursor, nullptr, 0.f, 40.f, ImVec2(220, 40));
        ImGui::Text("draw calls %d (scene %d, ui %d)", last.drawCalls(), last.render.drawCalls, last.uiDrawCalls);
        ImGui::Text("instances %d, quads %d", last.render.instances, last.render.quads);
        ImGui::Text("prepare %.2f ms", last.prepareMs);
        if (Scene* s = engine.scene()) {
            ImGui::Separator();
            ImGui::Text("scene %s (index %d), %zu objects", s->name().c_str(), s->buildIndex(), s->objectCount());
        }
    }
    ImGui::End();
    ImGui::PopFont();
}
