/*
 * Joins a Button to a click action that can be swapped: one listener stays attached and calls
 * whatever action is stored at that moment.
 */
#include "ui/ButtonGUI.h"

#include "platform/GameObject.h"

void ButtonGUI::Awake() {
    View::Awake();
    if (!_button) _button = GetComponent<Button>();
    // The check on the wired button keeps a repeated Awake from adding a second listener, which
    // would run the action twice per click.
    if (Button* b = _button.Get(); b && !_wired) {
        _wired = b;
        _wiredToken = b->onClick.AddPersistentListener([this] { OnClick(); });
    }
}

void ButtonGUI::OnDestroy() {
    // The listener captures this object, so it must go before the object does.
    if (Button* b = _wired.Get()) b->onClick.RemovePersistentListener(_wiredToken);
}

void ButtonGUI::Show(const std::string& icon, std::function<void()> onClick) {
    _onClick = std::move(onClick);
    if (Image* i = _icon.Get()) i->sprite = icon;
    Enable();
}

void ButtonGUI::Show(std::function<void()> onClick) {
    _onClick = std::move(onClick);
    Enable();
}

void ButtonGUI::Hide() {
    _onClick = nullptr;
    Disable();
}

void ButtonGUI::OnClick() {
    if (_onClick) {
        auto action = _onClick;  // the action may replace itself
        action();
    }
}

bool ButtonGUI::Operation(std::string_view operation, bool run) {
    return Named(operation, run, {{"OnClick", [this] { OnClick(); }}, {"Hide", [this] { Hide(); }}}) ||
           View::Operation(operation, run);
}
