/*
 * The panel is hidden at the start and filled by Show; a press arrives as the operation name
 * "OnCollect" and ends in _onPress.
 */
#include "ui/FinishView.h"

#include "level/SceneProgression.h"
#include "platform/GameObject.h"
#include "util/StringUtils.h"

void FinishView::DeclareInjection(InjectionPoints& in) {
    InjectedMono::DeclareInjection(in);
    in.In(_sceneProgression);
}

void FinishView::OnSyncStart() {
    if (_view) _view->SetActive(false);
}

void FinishView::Show(bool showEarn, int amountEarn) {
    if (_view) _view->SetActive(true);
    if (_earn) _earn->SetActive(showEarn);
    // The amount is written even when showEarn is false; that flag decides only whether _earn is
    // visible.
    if (_earnText) _earnText->text = StringUtils::ToKMB(amountEarn);
    if (_levelText && _sceneProgression) _levelText->text = "Level " + std::to_string(_sceneProgression->TotalFinishedScenes());
}

void FinishView::OnCollect() { _onPress.Invoke(); }

bool FinishView::Operation(std::string_view operation, bool run) {
    return Named(operation, run, {{"OnCollect", [this] { OnCollect(); }}});
}
