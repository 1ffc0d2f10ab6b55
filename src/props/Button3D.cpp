/*
 * Runs a buy button as one coroutine per activation. Enable sets the texts and the look, then
 * starts a loop that each frame resizes the button, turns it to the camera, reports its screen
 * point and tests for a press. A permitted press calls the action and ends the loop; a refused one
 * starts a second coroutine for the shake and keeps listening. Awake must run before Enable, since
 * it saves the scene's texts and positions.
 */
#include "props/Button3D.h"

#include <algorithm>
#include <cmath>

#include "core/Sounds.h"
#include "platform/EventStream.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/audio/Audio.h"
#include "platform/camera/Camera.h"
#include "platform/input/InputDevices.h"
#include "platform/physics/Collider.h"
#include "platform/render/TextRenderer.h"
#include "util/ConfirmPress.h"
#include "util/View.h"

void Button3D::Awake() {
    _collider = GetComponent<Collider>();
    if (_cannotBeBoughtView) _lookRest = _cannotBeBoughtView->transform().localPosition();
    if (_deniedText) _usualDenial = _deniedText->text;
    if (_cannotBuyNote) _usualNote = _cannotBuyNote->text;
    // KeepReadable measures from this saved place, not the current one, so its own moves never add
    // up over frames.
    _restPosition = transform().localPosition();
}

void Button3D::Enable(std::function<void()> onClick, bool isPurchasable, const std::string& deniedReason,
                      const std::string& cannotBuyNote) {
    _isActive = true;
    // An empty reason brings back the scene's text, so one left by an earlier activation doesn't
    // linger.
    if (_deniedText) _deniedText->text = deniedReason.empty() ? _usualDenial : deniedReason;
    if (_cannotBuyNote) _cannotBuyNote->text = cannotBuyNote.empty() ? _usualNote : cannotBuyNote;
    // At its size and place from the first frame it shows: a pointer aimed at it then still meets it.
    if (Camera* camera = Camera::main()) KeepReadable(*camera);
    if (isPurchasable) {
        if (_canBeBoughtView) _canBeBoughtView->Enable();
    } else if (_cannotBeBoughtView) {
        _cannotBeBoughtView->Enable();
    }
    // A new activation replaces the running one.
    _routine.Stop();
    _routine = StartRoutine(ButtonRoutine(std::move(onClick), isPurchasable));
}

void Button3D::ReportScreenPoint(const Camera& camera) {
    if (!EventStream::Active()) return;
    const Vec3 p = camera.WorldToScreenPoint(transform().position());
    // Compared with the last reported point, not the last frame's, so slow drift is still reported
    // once it adds up to 3 pixels.
    if (glm::distance(Vec2(p), _reported) < 3.f) return;
    _reported = Vec2(p);
    const GameObject* zone = gameObject()->transform().parent() ? gameObject()->transform().parent()->gameObject() : nullptr;
    EventStream::EmitButtonShown((zone ? zone->name() + "/" : std::string()) + gameObject()->name(), p.x, p.y);
}

void Button3D::Disable() {
    // The far-off value makes the next activation report its point even if the button hasn't
    // moved.
    _reported = Vec2(-1e9f);
    // A waiting loop isn't stopped here: it ends when it next tests this flag.
    _isActive = false;
    HideDenied();
    if (_canBeBoughtView) _canBeBoughtView->Disable();
    if (_cannotBeBoughtView) _cannotBeBoughtView->Disable();
}

// Growth is the larger of wanted over measured height and width, held between 1 and MaxGrowth.
// With 60 pixels wanted, a face 30 high and 80 wide grows by 2; one 10 high would need 6 and gets
// 4.
void Button3D::KeepReadable(const Camera& camera) {
    const Transform* parent = transform().parent();
    const Vec3 rest = parent ? parent->TransformPoint(_restPosition) : _restPosition;
    const Vec3 parentScale = parent ? glm::abs(parent->lossyScale()) : Vec3(1.f);
    // The face's size on screen at the scene's own size, measured across its middle.
    auto span = [&](Vec3 axis, float size) {
        const Vec3 a = camera.WorldToScreenPoint(rest - axis * (size * 0.5f));
        const Vec3 b = camera.WorldToScreenPoint(rest + axis * (size * 0.5f));
        // An end behind the camera has no usable screen point, so the span is 0 and that axis asks
        // for no growth.
        return a.z > 0.f && b.z > 0.f ? glm::distance(Vec2(a), Vec2(b)) : 0.f;
    };
    const float height = span(camera.transform().up(), _faceSize.y * parentScale.y);
    const float width = span(camera.transform().right(), _faceSize.x * parentScale.x);
    const float wanted = _minScreenDp * Screen::PixelsPerDp();
    float growth = 1.f;
    if (height > 0.f) growth = std::max(growth, wanted / height);
    if (width > 0.f) growth = std::max(growth, wanted / width);
    growth = std::min(growth, MaxGrowth);
    transform().SetLocalScale(Vec3(growth));
    // An offset of 1 from the centre becomes 2 at growth 2, so gaps scale with the faces.
    if (_keepsSpacing) transform().SetLocalPosition(_layoutCentre + (_restPosition - _layoutCentre) * growth);
}

bool Button3D::OnScreen(const Camera& camera) const {
    const Vec3 p = camera.WorldToScreenPoint(transform().position());
    return p.z > 0.f && p.x >= 0.f && p.y >= 0.f && p.x <= Camera::screenWidth() && p.y <= Camera::screenHeight();
}

bool Button3D::PointerWentDown(Vec2& screen) {
    auto& in = InputDevices::Current();
    const auto& touches = in.touchscreen.touches();
    if (!touches.empty() && touches.front().began) {
        screen = touches.front().position;
        return true;
    }
    if (in.mouse.leftButton().wentDown) {
        screen = in.mouse.position();
        return true;
    }
    return false;
}

Routine Button3D::ButtonRoutine(std::function<void()> onClick, bool isPurchasable) {
    while (_isActive) {
        Camera* camera = Camera::main();
        if (camera) {
            KeepReadable(*camera);
            transform().LookAt(camera->transform().position());
            ReportScreenPoint(*camera);
        }
        Vec2 screen;
        RaycastHit hit;
        const bool tapped = camera && _collider && PointerWentDown(screen) &&
                            _collider->Raycast(camera->ScreenPointToRay(Vec3(screen, 0.f)), hit, 10000.f);
        // Space (or a gamepad's A) presses the button the player sees.
        if (tapped || (camera && OnScreen(*camera) && ConfirmPress::Take())) {
            if (isPurchasable) {
                Audio::Play(Sounds::Purchase);
                if (onClick) onClick();
                // One activation sells at most once: the loop ends here, and clearing _isActive is
                // left to Disable.
                co_return;
            }
            Audio::Play(Sounds::UiDenied);
            _denied.Stop();
            _denied = StartRoutine(DeniedRoutine());
        }
        co_await Wait::NextFrame();
    }
}

Routine Button3D::DeniedRoutine() {
    if (_deniedView) _deniedView->Enable();
    for (float t = 0.f; t < DeniedSeconds; t += Time::deltaTime()) {
        // Fades from 1 to 0 over ShakeSeconds: at 0.175 s it is 0.5, limiting the sway to 0.06.
        // The refusal stays up for the rest of DeniedSeconds.
        const float fade = t < ShakeSeconds ? 1.f - t / ShakeSeconds : 0.f;
        if (_cannotBeBoughtView)
            _cannotBeBoughtView->transform().SetLocalPosition(_lookRest +
                                                              Vec3(std::sin(t * 60.f) * ShakeAmplitude * fade, 0.f, 0.f));
        co_await Wait::NextFrame();
    }
    if (_cannotBeBoughtView) _cannotBeBoughtView->transform().SetLocalPosition(_lookRest);
    if (_deniedView) _deniedView->Disable();
}

void Button3D::HideDenied() {
    // A stopped routine never reaches its own last lines, so the look's place and the refusal view
    // are put back here.
    _denied.Stop();
    if (_cannotBeBoughtView) _cannotBeBoughtView->transform().SetLocalPosition(_lookRest);
    if (_deniedView) _deniedView->Disable();
}
