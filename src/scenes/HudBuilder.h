#pragma once
// Builds a level's screen-space HUD: the money counter, the joystick panel, the start-train
// panel and the win and fail screens, each with its component wired to its views, buttons and
// labels. Paths scenarios tap: "HUD/StartTrain/Panel/Button", "HUD/WinScreen/Panel/Button".
#include <memory>

class Scene;
class LevelMoneyReward;

namespace HudBuilder {
void Build(Scene& scene, std::shared_ptr<const LevelMoneyReward> rewards);
}  // namespace HudBuilder
