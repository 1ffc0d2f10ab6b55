#include "app/DebugOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "combat/HealthManager.h"
#include "core/GameStatesManager.h"
#include "enemies/EnemyBehaviour.h"
#include "level/GameManager.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "save/PlayerMoney.h"

namespace {
constexpr int CheatMoney = 1000;
constexpr float Margin = 8.f;  // points between the overlay and the screen's edge

int LiveEnemies(const Scene& scene) {
    int n = 0;
    for (const EnemyBehaviour* e : scene.FindAll<EnemyBehaviour>())
        if (EnemyBehaviour::IsLivingEnemy(*e->gameObject())) ++n;
    return n;
}

void GameSection(Scene& scene) {
    const GameStatesManager* states = GameStatesManager::Current();
    const GameProgressionState phase = states ? states->CurrentProgressionState() : GameProgressionState::Default;
    const PlayerMoney money{SaveMode::Temporary};
    ImGui::Separator();
    ImGui::Text("phase %s, money %d, live enemies %d", GameProgressionStateName(phase).c_str(), money.GetValue(),
                LiveEnemies(scene));
    // Cheats go through the game's own operations, as a button or the level would.
    if (ImGui::Button("+1000 money")) money.AddMoney(CheatMoney);
    GameManager* level = scene.FindFirst<GameManager>();
    if (!level) return;
    ImGui::SameLine();
    if (phase == GameProgressionState::Upgrade && ImGui::Button("Skip phase: start the train")) level->StartTrain();
    if (phase == GameProgressionState::Defence && ImGui::Button("Skip phase: lose the drive")) level->OnLose();
}
}  // namespace

void DebugOverlay::Record(const FrameTimes& t) {
    _frame[_cursor] = static_cast<float>(t.frame);
    _simulation[_cursor] = static_cast<float>(t.simulation);
    _prepare[_cursor] = static_cast<float>(t.prepare);
    _draw[_cursor] = static_cast<float>(t.draw);
    _cursor = (_cursor + 1) % HistoryLength;
}

// The frame line against the 60 fps budget, and one bar chart per share on the same scale, so a
// slowdown shows where it comes from.
void DebugOverlay::FrameGraph() const {
    // Twice the 60 fps budget at the top, or the slowest kept frames when they are longer; the few
    // slowest (a scene load, the first frames) would squash the rest, so they run off the top.
    float sorted[HistoryLength];
    std::copy(std::begin(_frame), std::end(_frame), sorted);
    float* slow = sorted + HistoryLength * 95 / 100;
    std::nth_element(sorted, slow, sorted + HistoryLength);
    const float Scale = std::max(33.4f, *slow);
    const ImVec2 size(240, 36), shareSize(240, 20);
    char label[48];
    std::snprintf(label, sizeof label, "top %.0f ms; 60 fps is 16.7", Scale);
    ImGui::PlotLines("frame", _frame, HistoryLength, _cursor, label, 0.f, Scale, size);
    ImGui::PushStyleColor(ImGuiCol_PlotHistogram, ImVec4(0.35f, 0.65f, 1.f, 1.f));
    ImGui::PlotHistogram("simulation", _simulation, HistoryLength, _cursor, nullptr, 0.f, Scale, shareSize);
    ImGui::PopStyleColor();
    ImGui::PushStyleColor(ImGuiCol_PlotHistogram, ImVec4(1.f, 0.8f, 0.2f, 1.f));
    ImGui::PlotHistogram("prepare", _prepare, HistoryLength, _cursor, nullptr, 0.f, Scale, shareSize);
    ImGui::PopStyleColor();
    ImGui::PushStyleColor(ImGuiCol_PlotHistogram, ImVec4(1.f, 0.4f, 0.3f, 1.f));
    ImGui::PlotHistogram("draw (GPU)", _draw, HistoryLength, _cursor, nullptr, 0.f, Scale, shareSize);
    ImGui::PopStyleColor();
}

void DebugOverlay::Draw(Engine& engine, const FrameStats& last, const FrameTimes& times) {
    Record(times);
    if (!_visible) return;
    const double frameMs = times.frame;
    // The bottom-left corner of the safe area is clear of the HUD (money, level and settings sit at the
    // top, action buttons at the right, the joystick draws only under a finger).
    const ImGuiIO& io = ImGui::GetIO();
    const ScreenInsets& inset = Screen::safeAreaInsets();
    const float pointsPerPixel = io.DisplayFramebufferScale.y > 0.f ? 1.f / io.DisplayFramebufferScale.y : 1.f;
    const ImVec2 corner(inset.left * pointsPerPixel + Margin, io.DisplaySize.y - inset.bottom * pointsPerPixel - Margin);
    ImGui::SetNextWindowPos(corner, ImGuiCond_Always, ImVec2(0.f, 1.f));
    ImGui::SetNextWindowBgAlpha(0.8f);
    if (ImGui::Begin("Debug (F1)", &_visible, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove)) {
        ImGui::SetWindowFontScale(0.55f);
        ImGui::Text("frame %.2f ms (%.0f fps)", frameMs, frameMs > 0 ? 1000.0 / frameMs : 0.0);
        ImGui::Text("simulation %.2f, prepare %.2f, draw %.2f ms", times.simulation, times.prepare, times.draw);
        FrameGraph();
        ImGui::Text("draw calls %d (scene %d, ui %d)", last.drawCalls(), last.render.drawCalls, last.uiDrawCalls);
        ImGui::Text("instances %d, quads %d, prepare %.2f ms", last.render.instances, last.render.quads, last.prepareMs);
        if (Scene* s = engine.scene()) {
            ImGui::Text("scene %s (index %d), %zu objects", s->name().c_str(), s->buildIndex(), s->objectCount());
            GameSection(*s);
        }
    }
    ImGui::End();
}
