#pragma once
// A bar drawn in the world above a character. Its fill's width (in world units, up to _max) encodes
// the health fraction; it turns to face the camera and can hide itself after a quiet period.
#include "platform/Component.h"

class Camera;
class HealthBarRenderer;
class View;

class HealthBar : public Component {
public:
    // Scene data.
    View* _view = nullptr;
    HealthBarRenderer* _fill = nullptr;  // the drawn bar; its width is fill × size.x
    float _max = 1;                      // width of the fill at full health
    bool _disable = false;               // auto-hide: start hidden, hide again after _disableAfter quiet seconds
    float _disableAfter = 2;

    void Awake() override;
    // Called every frame by the owner with health / total health.
    void UpdateData(float percent);
    void DisableBar();
    // While held hidden the bar stays off whatever the health does (the turret the player sits in).
    void HoldHidden(bool hidden);

    // The fill's current width in world units.
    float FillWidth() const;
    float CurrentValue() const { return _currentValue; }

private:
    void SetFillWidth(float width);
    void UpdateFill(float percent);

    float _lastModifyTime = 0;
    float _currentValue = 1;
    bool _isActive = false;
    bool _heldHidden = false;
    Handle<Camera> _camera;  // the main camera; the bar faces it
};
