#pragma once
// The turret crosshair: shown while the player mans a turret; the player drags it across the screen
// and the turret aims at the world point under it. Sits over the aiming panel, which takes the
// pointer. When a shot of the manned turret strikes an enemy a hit marker flashes over the
// crosshair: white and short for a hit, red, bigger and longer for a kill.
#include "combat/IAimingGUI.h"
#include "core/IGameService.h"
#include "core/SubSignal.h"
#include "platform/Component.h"
#include "platform/ui/PointerHandlers.h"

struct FailGUIData;
struct ShotHit;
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
    Image* _hitMarker = nullptr;      // child of the crosshair, shown for a moment after each hit

    static constexpr float HitSeconds = 0.15f;
    static constexpr float KillSeconds = 0.4f;
    static constexpr float KillScale = 1.5f;
    enum class Marker { None, Hit, Kill };
    // The marker on screen now.
    Marker ShownMarker() const;

    void Enable() override;
    void Disable() override;
    Vec3 ScreenPosition() const override;
    bool IsAiming() const { return _isActive; }

    void Register() override;
    void DeclareSignals(SignalHandlers& h) override;
    void OnEnableGUI(const WonGUIData& data);
    void OnDisableGUI(const FailGUIData& data);
    void OnShotHit(const ShotHit& hit);

    void Awake() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData&) override {}
    void Update() override;

private:
    void SetAimPosition(Vec3 screen);
    static Vec3 PointerPosition();
    void ShowMarker(Marker marker);

    Vec3 _startPosition{0.f};
    Vec3 _offset{0.f};
    float _aimZ = 0.f;
    bool _isActive = false;
    Marker _marker = Marker::None;
    float _markerLeft = 0.f;
};
