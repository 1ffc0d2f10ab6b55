/*
 * Turns one finger's press, drag and release into a stick value. A press claims the pointer,
 * places the base and runs the drag step, which computes the value, sends it and moves the knob. A
 * release sends zero and hides the base, and OnDisable goes through the same path. While one
 * pointer is held, events from others are ignored.
 */
#include "ui/VirtualJoystick.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/input/InputDevices.h"

void VirtualJoystick::Awake() {
    _baseRect = GetComponent<RectTransform>();
    const Transform* parent = transform().parent();
    _canvas = parent ? parent->gameObject()->GetComponentInParent<Canvas>() : nullptr;
    if (!_canvas) Log::Error("The Joystick is not placed inside a canvas");
    if (RectTransform* bg = background.Get()) bg->pivot = Vec2(0.5f);
    if (RectTransform* h = handle.Get()) {
        // Centred anchors and pivot make anchoredPosition an offset from the parent's centre,
        // which is how OnDrag places the knob.
        h->anchorMin = h->anchorMax = h->pivot = Vec2(0.5f);
        h->anchoredPosition = Vec2(0.f);
    }
    if (RectTransform* bg = background.Get()) bg->gameObject()->SetActive(false);
}

void VirtualJoystick::OnDisable() {
    // A joystick switched off mid-drag lets go, so the stick does not stay pushed.
    if (!_held) return;
    PointerEventData release;
    // OnPointerUp ignores a foreign pointer while one is held, so the release must carry the
    // stored id.
    release.pointerId = _pointerId;
    OnPointerUp(release);
}

// The value is sent as given, with no clamp or dead zone, and the knob does not move.
void VirtualJoystick::SetDirection(Vec2 value) {
    _input = value;
    SendValueToControl(_input);
}

Vec2 VirtualJoystick::NormalizedDirection() const {
    const float m = glm::length(_input);
    return m > 0.00001f ? _input / m : Vec2(0.f);
}

void VirtualJoystick::SendValueToControl(Vec2 value) { InputDevices::Current().SendValue(_controlPath, value); }

void VirtualJoystick::OnPointerDown(const PointerEventData& e) {
    if (_held && e.pointerId != _pointerId) return;  // a second finger does not move the base
    _held = true;
    _pointerId = e.pointerId;
    RectTransform* bg = background.Get();
    RectTransform* base = _baseRect.Get();
    if (bg && base) {
        Vec2 local;
        if (base->ScreenPointToLocalPoint(e.position, local)) {
            const Vec2 size = base->size();
            // Converts a point measured from the touch area's pivot into an offset from the base's
            // anchor. With width 400, pivot 0.5, anchor 0 and a local x of -50, the result is -50
            // - 0 + 200 = 150.
            bg->anchoredPosition = local - bg->anchorMax * size + base->pivot * size;
        } else {
            bg->anchoredPosition = Vec2(0.f);
        }
        bg->gameObject()->SetActive(true);
    }
    // Must follow the placement, since the drag step measures from where the base now is.
    OnDrag(e);
}

void VirtualJoystick::OnDrag(const PointerEventData& e) {
    if (!_held || e.pointerId != _pointerId) return;
    RectTransform* bg = background.Get();
    Canvas* canvas = _canvas.Get();
    if (!bg || !canvas) return;
    _camera = canvas->renderMode == CanvasRenderMode::ScreenSpaceCamera ? canvas->worldCamera.Get() : nullptr;
    const Vec2 c = bg->ScreenPivot();
    const Vec2 r = bg->size() * 0.5f;
    // The canvas scale turns the half-size into screen pixels: a base 200 wide at scale 2 has a
    // half-size of 200 pixels, so a finger 100 pixels to the right gives 0.5.
    _input = (e.position - c) / (r * canvas->ScaleFactor());
    SendValueToControl(_input);
    const float m = glm::length(_input);
    const Vec2 n = m > 0.00001f ? _input / m : Vec2(0.f);
    // A length equal to deadZone still gives zero. Lengths above it are not rescaled, and only
    // those over 1 are shortened: (3, 4) becomes (0.6, 0.8).
    if (m > deadZone) {
        if (m > 1.f) {
            _input = n;
            SendValueToControl(_input);
        }
    } else {
        _input = Vec2(0.f);
        SendValueToControl(_input);
    }
    if (RectTransform* h = handle.Get()) h->anchoredPosition = Vec2(_input.x * r.x * handleRange, _input.y * r.y * handleRange);
}

void VirtualJoystick::OnPointerUp(const PointerEventData& e) {
    if (_held && e.pointerId != _pointerId) return;
    _held = false;
    if (RectTransform* bg = background.Get()) bg->gameObject()->SetActive(false);
    _input = Vec2(0.f);
    SendValueToControl(_input);
    if (RectTransform* h = handle.Get()) h->anchoredPosition = Vec2(0.f);
}
