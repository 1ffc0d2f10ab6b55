/*
 * Picks one turret each frame and shows its health with either its name or a warning. Update()
 * finds hits by comparing each turret's health with the previous frame's, then prefers the seated
 * turret to the one hit last. The choice is stored in _shown and _shownSinceHit, which the query
 * methods read, so their answers date from the last Update().
 */
#include "ui/TurretHealthGUI.h"

#include <cmath>

#include "combat/HealthManager.h"
#include "combat/TrainWeapon.h"
#include "core/GameStatesManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "util/EnumNames.h"

namespace {
std::string Upper(std::string s) {
    // The cast to unsigned char matters because toupper() is undefined for negative values other
    // than EOF.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

void TurretHealthGUI::Start() {
    // The list is built once. Health -1 means no reading yet, and 1e9 seconds puts the last hit
    // far in the past.
    for (TrainWeapon* t : scene()->FindAll<TrainWeapon>(true)) _turrets.push_back({Handle<TrainWeapon>(t), -1.f, 1e9f});
    if (_panel) _panel->SetActive(false);
}

bool TurretHealthGUI::IsShown() const { return _shown.IsValid(); }
const TrainWeapon* TurretHealthGUI::Shown() const { return _shown.Get(); }

bool TurretHealthGUI::IsWarning() const { return _shown.IsValid() && _shownSinceHit < WarnSeconds; }

void TurretHealthGUI::Update() {
    const float dt = Time::deltaTime();
    _time += dt;
    const TrainWeapon* seated = nullptr;
    const TrainWeapon* hitTurret = nullptr;
    float hitSince = 0.f;
    for (Watched& w : _turrets) {
        const TrainWeapon* turret = w.turret.Get();
        HealthManager* health = turret ? turret->Health() : nullptr;
        const bool standing = turret && turret->gameObject()->activeInHierarchy() && health && health->IsAlive();
        const float now = standing ? health->Health : -1.f;
        // A hit needs a real reading in both frames: 100 then 90 restarts the timer, while -1 then
        // 100, a turret that has just come into play, does not.
        w.sinceHit = (standing && w.health >= 0.f && now < w.health) ? 0.f : w.sinceHit + dt;
        w.health = now;
        if (!standing) continue;
        if (turret->IsPlayerSeated()) seated = turret;
        // The shortest time since a hit wins; on a tie the turret earlier in the list stays.
        if (w.sinceHit < WarnSeconds && (!hitTurret || w.sinceHit < hitSince)) {
            hitTurret = turret;
            hitSince = w.sinceHit;
        }
    }
    // The end screens speak for themselves.
    const GameStatesManager* states = GameStatesManager::Current();
    const GameProgressionState phase = states ? states->CurrentProgressionState() : GameProgressionState::Default;
    const bool ended = phase == GameProgressionState::Win || phase == GameProgressionState::Lose;
    // A seated turret is shown even when it has not been hit, and it hides a warning for another
    // one.
    const TrainWeapon* shown = ended ? nullptr : seated ? seated : hitTurret;
    _shown = shown;
    // Reset first, so that with no turret shown the time is far above any recent hit.
    _shownSinceHit = 1e9f;
    for (const Watched& w : _turrets)
        if (shown && w.turret == shown) _shownSinceHit = w.sinceHit;
    if (_panel && _panel->activeSelf() != (shown != nullptr)) _panel->SetActive(shown != nullptr);
    if (!shown) return;
    const HealthManager* health = shown->Health();
    // A total of 0 gives an empty bar instead of a division by zero.
    if (_fill) _fill->fillAmount = health->TotalHealth > 0.f ? health->Health / health->TotalHealth : 0.f;
    if (!_caption) return;
    if (IsWarning()) {
        _caption->text = UnderAttack;
        // Blinks in half-second cycles, 0.3 s red and 0.2 s white: at _time 1.4 the remainder is
        // 0.4, so white.
        const bool on = std::fmod(_time, 0.5f) < 0.3f;
        _caption->color = on ? Vec4(1.f, 0.25f, 0.2f, 1.f) : Vec4(1.f, 1.f, 1.f, 1.f);
    } else {
        _caption->text = Upper(EnumName(shown->WeaponID()));
        _caption->color = Vec4(1.f, 1.f, 1.f, 1.f);
    }
}
