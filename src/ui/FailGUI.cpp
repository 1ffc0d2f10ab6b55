#include "ui/FailGUI.h"

#include <fmt/format.h>

#include "core/Signal.h"
#include "core/signals/FailGUIData.h"
#include "level/SceneProgression.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "util/View.h"

void FailGUI::DeclareSignals(SignalHandlers& h) { h.On(this, &FailGUI::OnEnableWonGUI); }

void FailGUI::Awake() { _sceneProgression = scene()->FindFirst<SceneProgression>(true); }

void FailGUI::OnEnableWonGUI(const FailGUIData& data) {
    if (_button) _button->onClick.AddListener([next = data.OnClickNext] {
            if (next) next();
        });
    if (_levelText && _sceneProgression) _levelText->text = fmt::format("LEVEL {0}", _sceneProgression->TotalFinishedScenes());
    if (_view) _view->Enable();
}
