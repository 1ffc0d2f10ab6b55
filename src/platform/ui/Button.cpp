/*
 * Turns pointer events into a pressed state and clicks, with presses, clicks and tint all relying
 * on IsInteractable().
 */
#include "platform/ui/Button.h"

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"

bool Button::IsInteractable() const {
    if (!interactable) return false;
    // The walk starts at the button's own object and runs to the root; a single blocking group is
    // enough.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (!g->interactable) return false;
    return true;
}

Vec4 Button::CurrentTint() const {
    if (!IsInteractable()) return disabledColor;
    return _pressed ? pressedColor : normalColor;
}

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) _pressed = true;
}

// Clears without checking IsInteractable(), so a button disabled while held does not stay pressed.
void Button::OnPointerUp(const PointerEventData&) { _pressed = false; }

void Button::OnPointerClick(const PointerEventData&) { Press(); }
