#include "tutorial/TutorialArrow.h"

#include <cmath>

#include "characters/player/PlayerController.h"
#include "platform/EventStream.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/camera/Camera.h"

void TutorialArrow::Update() {
    if (!_body) return;
    const float t = Time::time();
    const float phase = 2.f * 3.14159265f * _frequency * t;
    _body->SetLocalPosition({0.f, _height + _amplitude * std::sin(phase), 0.f});
    _body->SetLocalEulerAngles({0.f, std::fmod(_turnSpeed * t, 360.f), 0.f});
    ReportOnScreen();
}

// Where the arrow and the player are on screen, every frame the arrow shows: what a player looks at
// to know which way to walk, for scripts that play through real input (as button_shown is for buttons).
void TutorialArrow::ReportOnScreen() {
    if (!EventStream::Active()) return;
    Camera* camera = Camera::main();
    const auto* player = scene() ? scene()->FindFirst<PlayerController>() : nullptr;
    if (!camera || !player) return;
    const Vec3 arrow = camera->WorldToScreenPoint(transform().position());
    const Vec3 body = camera->WorldToScreenPoint(player->transform().position());
    const int height = Camera::screenHeight();
    EventStream::Emit("arrow_shown", {{"x", static_cast<int>(arrow.x)}, {"y", height - static_cast<int>(arrow.y)},
                                      {"player_x", static_cast<int>(body.x)}, {"player_y", height - static_cast<int>(body.y)}});
}
