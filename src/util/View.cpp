/*
 * Switches a scene object on and off behind one cached flag: SetActive and the named scene actions
 * both end in Enable or Disable, which return early when the flag already matches.
 */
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

bool View::Operation(std::string_view operation, bool run) {
    return Named(operation, run, {{"Enable", [this] { Enable(); }}, {"Disable", [this] { Disable(); }}});
}
