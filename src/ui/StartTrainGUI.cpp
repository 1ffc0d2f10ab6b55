#include "ui/StartTrainGUI.h"

#include "core/Signal.h"
#include "core/signals/StartTrainButtonData.h"
#include "platform/EventStream.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/UpgradeScreenGUI.h"
#include "util/ConfirmPress.h"
#include "util/View.h"

void StartTrainGUI::DeclareSignals(SignalHandlers& h) { h.On(this, &StartTrainGUI::EnableButton); }

void StartTrainGUI::EnableButton(const StartTrainButtonData& data) {
    if (data.Enable) {
        if (_view) _view->Enable();
        if (auto* r = _startTrainButton ? _startTrainButton->GetComponent<RectTransform>() : nullptr) {
            const Vec2 centre = r->ScreenRect().center();
            EventStream::EmitButtonShown("StartTrain", centre.x, centre.y);
        }
        if (_startTrainButton) _startTrainButton->onClick.AddListener([onClick = data.OnClick] {
                if (onClick) onClick();
            });
        return;
    }
    if (_view) _view->Disable();
    if (_startTrainButton) _startTrainButton->onClick.RemoveAllListeners();
}

// Space (or a gamepad's A) presses the offered start button, but never while an upgrade screen is
// open: a key meant for the screen must not end the upgrade phase.
void StartTrainGUI::Update() {
    if (_view && _view->IsActive() && _startTrainButton && !UpgradeScreenGUI::AnyOpen(*scene()) && ConfirmPress::Take())
        _startTrainButton->Press();
}
