#include "tutorial/TutorialCaption.h"

#include "platform/ui/Text.h"
#include "ui/View.h"

void TutorialCaption::Show(const std::string& text) {
    if (_text) _text->text = text;
    if (_view) _view->Enable();
}

void TutorialCaption::Hide() {
    if (_view) _view->Disable();
}
