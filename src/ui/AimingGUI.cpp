/*
 * Moves the crosshair by dragging and flashes a marker on it when the manned turret hits. A press
 * records the distance between pointer and crosshair, and each drag adds it back before the
 * position is set. Hits arrive as signals and start a marker that Update counts down. Winning or
 * failing switches aiming off.
 */
#include "ui/AimingGUI.h"

#include <algorithm>

#include "core/ServiceLocator.h"
#include "core/Signal.h"
#include "combat/TrainWeapon.h"
#include "core/signals/FailGUIData.h"
#include "core/signals/ShotHit.h"
#include "core/signals/WonGUIData.h"
#include "platform/EventStream.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/input/InputDevices.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "util/View.h"

void AimingGUI::Register() { ServiceLocator::Current()->Register<IAimingGUI>(this); }

void AimingGUI::DeclareSignals(SignalHandlers& h) {
    h.On(this, &AimingGUI::OnEnableGUI);
    h.On(this, &AimingGUI::OnDisableGUI);
    h.On(this, &AimingGUI::OnShotHit);
}

void AimingGUI::Awake() {
    // Recorded before any drag, so each Enable puts the crosshair back at its place in the scene.
    _startPosition = ScreenPosition();
    ShowMarker(Marker::None);
}

Vec3 AimingGUI::ScreenPosition() const {
    if (!_aim) return Vec3(0.f);
    return Vec3(_aim->ScreenPivot(), _aimZ);
}

void AimingGUI::SetAimPosition(Vec3 screen) {
    if (!_aim) return;
    const UiMapping mapping = _aim->ScreenMapping();
    // Moves by a difference, which works for any anchor. Screen pixels are divided by the canvas
    // scale: 30 pixels at scale 1.5 are 20 units.
    _aim->anchoredPosition += (Vec2(screen) - _aim->ScreenPivot()) / mapping.scale;
    _aimZ = screen.z;
}

Vec3 AimingGUI::PointerPosition() { return Vec3(InputDevices::Current().pointerPosition(), 0.f); }

void AimingGUI::Enable() {
    _isActive = true;
    if (_view) _view->Enable();
    if (_image) _image->SetEnabled(true);
    SetAimPosition(_startPosition);
}

void AimingGUI::Disable() {
    _isActive = false;
    // Clears the marker and its time, so a kill's mark does not reappear at the next Enable.
    ShowMarker(Marker::None);
    if (_view) _view->Disable();
    if (_image) _image->SetEnabled(false);
}

// Keeps the crosshair from jumping under the finger: with the crosshair at x 500 and a press at
// 700 the offset is -200, so dragging to 750 moves it to 550.
void AimingGUI::OnPointerDown(const PointerEventData&) { _offset = ScreenPosition() - PointerPosition(); }

void AimingGUI::OnDrag(const PointerEventData&) {
    if (!_isActive) return;
    const Vec3 p = PointerPosition();
    const float x = std::clamp(p.x + _offset.x, 0.f, static_cast<float>(Screen::width()));
    const float y = std::clamp(p.y + _offset.y, 0.f, static_cast<float>(Screen::height()));
    // The pointer's z is 0 and the offset holds the crosshair's own z, so a drag leaves the depth
    // unchanged.
    SetAimPosition({x, y, p.z + _offset.z});
}

// Whatever the handler names suggest, both signals end aiming.
void AimingGUI::OnEnableGUI(const WonGUIData&) { Disable(); }
void AimingGUI::OnDisableGUI(const FailGUIData&) { Disable(); }

AimingGUI::Marker AimingGUI::ShownMarker() const { return _marker; }

void AimingGUI::ShowMarker(Marker marker) {
    _marker = marker;
    // The time is set anew on each call, so a further hit restarts the 0.15 s and a further kill
    // the 0.4 s.
    _markerLeft = marker == Marker::Kill ? KillSeconds : marker == Marker::Hit ? HitSeconds : 0.f;
    if (!_hitMarker) return;
    _hitMarker->gameObject()->SetActive(marker != Marker::None);
    if (marker == Marker::None) return;
    const bool kill = marker == Marker::Kill;
    _hitMarker->color = kill ? Vec4(1.f, 0.15f, 0.1f, 1.f) : Vec4(1.f, 1.f, 1.f, 1.f);
    _hitMarker->transform().SetLocalScale(Vec3(kill ? KillScale : 1.f));
}

void AimingGUI::OnShotHit(const ShotHit& hit) {
    if (!_isActive || !hit.Shooter) return;
    // Only the gun the player mans: the crew's and the mechanics' hits are theirs.
    const TrainWeapon* turret = hit.Shooter->gameObject()->GetComponentInParent<TrainWeapon>();
    // An empty turret, or one manned by somebody else, gives no marker.
    if (!turret || !turret->IsPlayerSeated()) return;
    // A kill's mark is not cut short by the hits of the same burst.
    if (!hit.Killed && _marker == Marker::Kill) return;
    ShowMarker(hit.Killed ? Marker::Kill : Marker::Hit);
    if (EventStream::Active()) EventStream::Emit("hit_marker", {{"mark", hit.Killed ? "kill" : "hit"}});
}

void AimingGUI::Update() {
    if (_marker == Marker::None) return;
    _markerLeft -= Time::deltaTime();
    // Going back to None also makes the following frames return early.
    if (_markerLeft <= 0.f) ShowMarker(Marker::None);
}
