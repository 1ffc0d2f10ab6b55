#include "combat/HealthBar.h"

#include <cmath>

#include "platform/Time.h"
#include "platform/camera/Camera.h"
#include "platform/render/HealthBarRenderer.h"
#include "util/View.h"

void HealthBar::Awake() {
    _camera = Camera::main();
    if (_fill) _fill->size.x = _max;
    if (!_view) return;
    if (_disable)
        _view->Disable();
    else
        _view->Enable();
}

float HealthBar::FillWidth() const { return _fill ? _fill->fill * _fill->size.x : 0.f; }

void HealthBar::SetFillWidth(float width) {
    if (!_fill) return;
    _fill->size.x = _max;
    _fill->fill = _max > 0 ? width / _max : 0.f;
}

void HealthBar::UpdateData(float percent) {
    UpdateFill(percent);
    // A hidden bar need not face the camera; most of a horde's bars are hidden at any time.
    if (_view && !_view->IsActive()) return;
    if (!_camera) _camera = Camera::main();
    if (Camera* camera = _camera.Get()) transform().LookAt(camera->transform().position());
}

void HealthBar::UpdateFill(float percent) {
    // A NaN fraction (total health 0) fails this test and never redraws the bar.
    if (std::fabs(percent - _currentValue) > 0.01f) {
        // A body back from the pool at full health starts hidden, as a new one does.
        const bool revived = !(_currentValue > 0.f);
        SetFillWidth(_max * percent);
        _currentValue = percent;
        // A dead body's bar went with its death.
        if (!(percent > 0.f) || (revived && _disable)) return;
        if (_view && !_heldHidden) _view->Enable();
        _lastModifyTime = Time::time();
        _isActive = true;
    } else if (_disable && Time::time() - _lastModifyTime >= _disableAfter && _isActive) {
        if (_view) _view->Disable();
        _isActive = false;
    }
}

void HealthBar::DisableBar() {
    SetFillWidth(0.f);
    _currentValue = 0.f;
    _isActive = false;
    if (_view) _view->Disable();
}

void HealthBar::HoldHidden(bool hidden) {
    _heldHidden = hidden;
    if (!_view) return;
    if (hidden) _view->Disable();
    else if (_isActive || (!_disable && _currentValue > 0.f)) _view->Enable();
}
