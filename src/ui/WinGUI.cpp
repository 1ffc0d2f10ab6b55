/*
 * Fills and shows the win panel when its signal arrives. Awake finds the scene objects the texts
 * are read from, so it has to run before the signal; the button then runs the continue action
 * carried by the signal, once at most.
 */
#include "ui/WinGUI.h"

#include <fmt/format.h>

#include "core/CoreExceptions.h"
#include "core/Signal.h"
#include "core/signals/WonGUIData.h"
#include "level/LevelSummary.h"
#include "level/SceneProgression.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "util/View.h"

void WinGUI::DeclareSignals(SignalHandlers& h) { h.On(this, &WinGUI::OnEnableWonGUI); }

void WinGUI::Awake() {
    _sceneProgression = scene()->FindFirst<SceneProgression>(true);
    _summary = scene()->FindFirst<LevelSummary>(true);
}

int WinGUI::Reward() const {
    if (!_sceneProgression) throw MissingObjectException("WinGUI: the level has no SceneProgression");
    if (!_rewardsConfigs) throw MissingObjectException("WinGUI: no level reward table");
    return _rewardsConfigs->GetMoney(_sceneProgression->TotalFinishedScenes());
}

void WinGUI::OnEnableWonGUI(const WonGUIData& data) {
    if (_button) _button->onClick.AddListener([this, next = data.OnClickNext] {
            // The level ends with the first press; a second one (two fingers) must not load again.
            if (_continued) return;
            // Set before the action runs, so a press that arrives during it is ignored as well.
            _continued = true;
            if (next) next();
        });
    if (_moneyText) _moneyText->text = fmt::format("{0}", Reward());
    if (_killsText) _killsText->text = fmt::format("KILLS {0}", _summary ? _summary->Kills() : 0);
    if (_earnedText) _earnedText->text = fmt::format("EARNED ${0}", _summary ? _summary->MoneyEarned() : 0);
    // The panel comes up last, with its texts filled in; if Reward throws, it is not enabled.
    if (_view) _view->Enable();
}
