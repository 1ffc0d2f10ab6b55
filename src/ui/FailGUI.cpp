/*
 * Awake finds the scene's progression and summary, and the FailGUIData signal later fills the
 * labels from them. The view is enabled last, when the texts are already in place.
 */
#include "ui/FailGUI.h"

#include <fmt/format.h>

#include "core/Signal.h"
#include "core/signals/FailGUIData.h"
#include "level/LevelSummary.h"
#include "level/SceneProgression.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "util/View.h"

void FailGUI::DeclareSignals(SignalHandlers& h) { h.On(this, &FailGUI::OnEnableWonGUI); }

void FailGUI::Awake() {
    _sceneProgression = scene()->FindFirst<SceneProgression>(true);
    _summary = scene()->FindFirst<LevelSummary>(true);
}

void FailGUI::OnEnableWonGUI(const FailGUIData& data) {
    // The callback is copied into the listener, which runs long after the signal's reference has
    // ended; an empty callback makes the press do nothing.
    if (_button) _button->onClick.AddListener([next = data.OnClickNext] {
            if (next) next();
        });
    if (_levelText && _sceneProgression) _levelText->text = fmt::format("LEVEL {0}", _sceneProgression->TotalFinishedScenes());
    // Without a summary nothing tells how the level was lost; the only loss the game has is the death.
    const bool died = !_summary || _summary->PlayerDied();
    if (_titleText) _titleText->text = died ? PlayerDiedTitle : TrainLostTitle;
    if (_causeText) _causeText->text = died ? PlayerDiedCause : TrainLostCause;
    // Without a summary, kills and earnings both read 0.
    if (_killsText) _killsText->text = fmt::format("KILLS {0}", _summary ? _summary->Kills() : 0);
    if (_earnedText) _earnedText->text = fmt::format("EARNED ${0} - YOURS TO KEEP", _summary ? _summary->MoneyEarned() : 0);
    if (_view) _view->Enable();
}
