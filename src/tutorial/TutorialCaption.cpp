#include "tutorial/TutorialCaption.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "util/View.h"

void TutorialCaption::Show(const std::string& text) {
    if (_text) _text->text = text;
    _wanted = true;
    Apply();
}

void TutorialCaption::Hide() {
    _wanted = false;
    Apply();
}

void TutorialCaption::SetCovered(bool covered) {
    if (_covered == covered) return;
    _covered = covered;
    Apply();
}

void TutorialCaption::SetDriving(bool driving) {
    if (auto* rect = gameObject()->GetComponent<RectTransform>()) rect->anchoredPosition.y = driving ? _driveY : _upgradeY;
}

void TutorialCaption::Apply() {
    if (!_view) return;
    if (_wanted && !_covered)
        _view->Enable();
    else
        _view->Disable();
}
