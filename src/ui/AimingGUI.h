#pragma once
// The turret crosshair: shown while the player mans a turret; the player drags it across the screen
// and the turret aims at the world point under it. Sits on the aiming panel, which takes the pointer.
#include "combat/IAimingGUI.h"
#include "core/IGameService.h"
#include "core/SubSignal.h"
#include "platform/Component.h"
#include "platform/ui/PointerHandlers.h"

struct FailGUIData;
struct WonGUIData;
class Image;
class RectTransform;
class View;

class AimingGUI : public Component, public IAimingGUI, public IGameService, public SubSignal,
                  public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    // Scene data.
    View* _view = nullptr;            // the aiming panel
    RectTransform* _aim = nullptr;    // the crosshair element
    Image* _image = nullptr;          // the crosshair image, enabled only while aiming

    void Enable() override;
    void Disable() override;
    Vec3 ScreenPosition() const override;
    bool IsAiming() const { return _isActive; }

    void Register() override;
    void DeclareSignals(SignalHandlers& h) override;
    void OnEnableGUI(const WonGUIData& data);
    void OnDisableGUI(const FailGUIData& data);

    void Awake() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData&) override {}

private:
    void SetAimPosition(Vec3 screen);
    static Vec3 PointerPosition();

    Vec3 _startPosition{0.f};
    Vec3 _offset{0.f};
    float _aimZ = 0.f;
    bool _isActive = false;
};
