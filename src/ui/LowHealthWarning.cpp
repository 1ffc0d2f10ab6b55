/*
 * Each frame turns the player's health into a fraction, the fraction into an opacity, and the
 * opacity into the tint and the sound. Opacity is a pure function of health and time, and its zero
 * means no warning at all.
 */
#include "ui/LowHealthWarning.h"

#include <algorithm>
#include <cmath>

#include "combat/HealthManager.h"
#include "core/GameStatesManager.h"
#include "core/Sounds.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Image.h"

float LowHealthWarning::Opacity(float health, float t) {
    // Written as a negation so that a NaN health also gives 0.
    if (!(health > 0.f) || health >= Threshold) return 0.f;
    const float severity = 1.f - health / Threshold;  // 0 at the threshold, 1 near death
    const float pulse = 0.5f + 0.5f * std::sin(t * 6.2831853f / PulseSeconds);
    // At health 0.15 severity is 0.5, so the opacity swings between 0.40 and 0.60; it stays below
    // 0.75 even near death.
    return std::clamp(0.25f + 0.3f * severity + 0.2f * pulse, 0.f, 1.f);
}

void LowHealthWarning::Start() {
    // A scene without a player (a test HUD) never warns.
    if (GameObject* player = scene()->Find("Player")) _health = player->GetComponent<HealthManager>();
    if (_tint) _tint->gameObject()->SetActive(false);
}

void LowHealthWarning::Update() {
    const HealthManager* health = _health.Get();
    // Only during the drive: the end screens speak for themselves.
    const GameStatesManager* states = GameStatesManager::Current();
    const bool driving = states && states->CurrentProgressionState() == GameProgressionState::Defence;
    // Outside the drive, without a player or with a zero total, the fraction is 1, which gives no
    // warning and avoids dividing by zero.
    const float fraction = driving && health && health->TotalHealth > 0.f ? health->Health / health->TotalHealth : 1.f;
    const float opacity = Opacity(fraction, Time::time());
    if (_tint) {
        _tint->gameObject()->SetActive(opacity > 0.f);
        _tint->color.w = opacity;
    }
    if (opacity > 0.f) Audio::Play(Sounds::LowHealth, Sounds::MinRepeat(Sounds::LowHealth));
}

bool LowHealthWarning::IsShown() const { return _tint && _tint->gameObject()->activeSelf(); }
