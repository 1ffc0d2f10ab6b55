/*
 * Two independent flags decide whether the line shows: the view is enabled only while a text is
 * wanted and nothing covers it, so uncovering brings the same text back without another Show.
 */
#include "tutorial/TutorialCaption.h"

#include "platform/GameObject.h"
#include "platform/Screen.h"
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
    _driving = driving;
    Place();
}

void TutorialCaption::LateUpdate() { Place(); }

void TutorialCaption::Place() {
    // A square screen counts as portrait; while driving, the low position wins whatever the shape.
    const bool landscape = Screen::width() > Screen::height();
    if (auto* rect = gameObject()->GetComponent<RectTransform>())
        rect->anchoredPosition.y = _driving || landscape ? _driveY : _upgradeY;
}

void TutorialCaption::Apply() {
    if (!_view) return;
    if (_wanted && !_covered)
        _view->Enable();
    else
        _view->Disable();
}
