/*
 * Measures the train's drive along z and shows it as a fill and a marker position. The state
 * callback records both ends of the route when the defence phase begins, and from then on Update()
 * turns the train's z into a fraction and applies it to both widgets.
 */
#include "ui/RouteProgressGUI.h"

#include <algorithm>

#include "core/GameStatesManager.h"
#include "core/ServiceLocator.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "train/FinishPoint.h"
#include "train/ITrainController.h"

void RouteProgressGUI::Start() {
    GameStatesManager::Current()->Sub(this);
    // A scene without a train (a test HUD) shows no bar.
    _train = ServiceLocator::TryGetCurrent<ITrainController>();
    if (_view) _view->SetActive(false);
}

void RouteProgressGUI::OnStartState(GameProgressionState state) {
    if (state == GameProgressionState::Defence && _train) {
        _startZ = _train->ZPosition();
        const FinishPoint* finish = scene()->FindFirst<FinishPoint>();
        // Without a finish the end equals the start, which Progress() reports as 0.
        _finishZ = finish ? finish->transform().position().z : _startZ;
        // Nothing here sets this back, so the win and lose states that follow still count as
        // shown.
        _driving = true;
    }
    // The bar stays through the end screens, full on a win.
    const bool shown = _driving && (state == GameProgressionState::Defence || state == GameProgressionState::Win ||
                                    state == GameProgressionState::Lose);
    if (_view) _view->SetActive(shown);
    if (_replaces) _replaces->SetActive(!shown);
}

float RouteProgressGUI::Progress() const {
    // Also keeps the division below from a zero or negative length. Start 20, finish 120 and train
    // at 70 give 50 / 100 = 0.5.
    if (!_train || _finishZ <= _startZ) return 0.f;
    return std::clamp((_train->ZPosition() - _startZ) / (_finishZ - _startZ), 0.f, 1.f);
}

void RouteProgressGUI::Update() {
    if (!_driving) return;
    const float p = Progress();
    if (_fill) _fill->fillAmount = p;
    if (_marker) _marker->anchoredPosition.x = _barStart + p * _barWidth;
}
