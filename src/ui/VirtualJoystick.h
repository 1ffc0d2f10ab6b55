#pragma once
// The on-screen joystick. Its own rectangle is the touch area; a press places the base (`background`)
// under the finger and shows it, dragging moves the knob (`handle`) and writes the stick value to the
// device control `_controlPath`, so the "Movement" action reads it like a hardware stick. The value is
// the finger's offset from the base centre in base radii: zero up to deadZone, clamped to length 1.
// Each drag step sends the raw value first and the clamped one right after it.
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

class VirtualJoystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    // Scene data.
    std::string _controlPath = "<AndroidJoystick>/stick";
    float handleRange = 1.f;  // knob travel in base half-sizes
    float deadZone = 0.f;
    Handle<RectTransform> background;
    Handle<RectTransform> handle;

    float Horizontal() const { return _input.x; }
    float Vertical() const { return _input.y; }
    Vec2 Direction() const { return _input; }
    void SetDirection(Vec2 value);
    Vec2 NormalizedDirection() const;
    const std::string& controlPathInternal() const { return _controlPath; }
    void SetControlPathInternal(std::string path) { _controlPath = std::move(path); }

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

private:
    void SendValueToControl(Vec2 value);

    Handle<RectTransform> _baseRect;
    Handle<Canvas> _canvas;
    Handle<Component> _camera;
    Vec2 _input{0.f};
    int _pointerId = 0;
    bool _held = false;
};
