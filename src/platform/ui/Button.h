#pragma once
// An on-screen button: a click (pointer down and up over it) runs onClick while it is interactable.
// Its rectangle takes pointers through a Graphic on the same object or below it (usually an Image).
// The renderer tints targetGraphic by the colour of the current state.
#include "platform/Handle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiClickEvent.h"

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    bool interactable = true;
    UiClickEvent onClick;
    Handle<Graphic> targetGraphic;  // tinted by the state colours; may be empty
    Vec4 normalColor{1.f, 1.f, 1.f, 1.f};
    Vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // interactable, and no CanvasGroup above it says otherwise.
    bool IsInteractable() const;
    bool isPressed() const { return _pressed; }
    Vec4 CurrentTint() const;

    // Runs onClick as a click would (when active, enabled and interactable).
    void Press();

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerClick(const PointerEventData& eventData) override;
    void OnDisable() override { _pressed = false; }

private:
    bool _pressed = false;
};
