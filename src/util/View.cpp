#include "util/View.h"

#include "platform/GameObject.h"

void View::Awake() { _isActive = isActiveAndEnabled(); }

void View::Enable() {
    if (_isActive) return;
    _isActive = true;
    gameObject()->SetActive(true);
}

void View::Disable() {
    if (!_isActive) return;
    _isActive = false;
    gameObject()->SetActive(false);
}

void View::SetActive(bool value) {
    if (value)
        Enable();
    else
        Disable();
}

bool View::InvokeOperation(std::string_view operation) {
    if (operation == "Enable") Enable();
    else if (operation == "Disable") Disable();
    else return false;
    return true;
}
