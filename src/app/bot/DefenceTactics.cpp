#include "app/bot/DefenceTactics.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "app/bot/ScreenReader.h"
#include "platform/Time.h"

namespace {
constexpr float SeatReach = 1.1f;         // inside a turret's zone
constexpr double TurretTimeout = 20.0;    // a turret the player cannot reach in this time is left
constexpr float DragStep = 40.f;          // pixels a finger moves in one frame
constexpr float DeckHeight = 1.f;         // enemies above this stand on the train
constexpr float DeckHalfWidth = 1.6f;     // inside the carriages' side walls
constexpr float DeckHalfLength = 3.4f;    // short of a carriage's ends
constexpr const char* StartZonePath = "Train/StartZone";
constexpr int TapEvery = 10;              // frames between taps on the interaction button

// The enemy on screen nearest to `from` (ground distance), if any; `onDeck` keeps only boarders.
// Equally near ones are told apart by position, so the choice does not hang on the order they are listed.
std::optional<Vec3> Nearest(Vec3 from, bool onDeck) {
    std::optional<Vec3> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Vec3& e : ScreenReader::Enemies()) {
        if (onDeck && e.y < DeckHeight) continue;
        const float d = glm::length(Vec2(e.x - from.x, e.z - from.z));
        const bool nearer = d < bestDistance ||
                            (best && d == bestDistance && std::tie(e.x, e.y, e.z) < std::tie(best->x, best->y, best->z));
        if (nearer) {
            bestDistance = d;
            best = e;
        }
    }
    return best;
}
}  // namespace

void DefenceTactics::Reset() {
    _controls.Release();
    _turret.clear();
    _givenUp.clear();
    _tapWait = 0;
}

void DefenceTactics::Update() {
    if (const std::optional<Vec2> crosshair = ScreenReader::Crosshair()) {
        Aim(*crosshair);
        return;
    }
    _controls.Release();
    if (const std::optional<std::string> turret = ChooseTurret()) TakeTurret(*turret);
    else FightOnDeck();
}

std::optional<std::string> DefenceTactics::ChooseTurret() {
    const std::optional<Vec3> player = ScreenReader::PlayerPosition();
    if (!player) return std::nullopt;
    std::optional<std::string> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const std::string& turret : ScreenReader::FreeTurrets()) {
        const std::optional<Vec3> at = ScreenReader::WorldPosition(turret);
        if (!at || _givenUp.count(turret)) continue;
        const float d = glm::length(*at - *player);
        if (d < bestDistance) {
            bestDistance = d;
            best = turret;
        }
    }
    // Keep to the turret set out for while it stays free.
    if (best && *best != _turret) {
        _turret = *best;
        _turretSince = Time::time();
    }
    return best;
}

void DefenceTactics::Aim(Vec2 crosshair) {
    _controls.Stop();
    const std::optional<Vec3> player = ScreenReader::PlayerPosition();
    const std::optional<Vec3> target = player ? Nearest(*player, false) : std::nullopt;
    // The turret aims where the crosshair meets the ground.
    const std::optional<Vec2> goal = target ? ScreenReader::ScreenPoint(Vec3(target->x, 0.f, target->z)) : std::nullopt;
    if (!_controls.holding()) {
        // Dragging moves the crosshair by the finger's motion, wherever the finger goes down.
        _controls.Hold(crosshair);
        return;
    }
    if (!goal) {
        _controls.Hold(_controls.heldAt());  // nothing in view: the finger stays, the gun keeps firing
        return;
    }
    const Vec2 gap = *goal - crosshair;
    const float length = glm::length(gap);
    const Vec2 step = length > DragStep ? gap / length * DragStep : gap;
    _controls.Hold(_controls.heldAt() + step);
}

void DefenceTactics::TakeTurret(const std::string& turret) {
    if (Time::time() - _turretSince > TurretTimeout) {
        _givenUp.insert(turret);
        _controls.Stop();
        return;
    }
    const std::optional<Vec3> at = ScreenReader::WorldPosition(turret);
    if (!at || !_controls.WalkTo(*at, SeatReach)) return;
    const std::optional<std::string> button = ScreenReader::InteractionButton();
    if (button && ++_tapWait % TapEvery == 0) _controls.Tap(*button);
}

void DefenceTactics::FightOnDeck() {
    const std::optional<Vec3> player = ScreenReader::PlayerPosition();
    const std::vector<Vec3> decks = ScreenReader::Decks();
    if (!player || decks.empty()) {
        _controls.Stop();
        return;
    }
    // The train as the screen shows it: the bot never walks off its decks.
    float front = decks.front().z, rear = decks.front().z;
    for (const Vec3& d : decks) {
        front = std::max(front, d.z);
        rear = std::min(rear, d.z);
    }
    const float middle = decks.front().x;
    auto aboard = [&](Vec3 p) {
        return Vec3(std::clamp(p.x, middle - DeckHalfWidth, middle + DeckHalfWidth), p.y,
                    std::clamp(p.z, rear - DeckHalfLength, front + DeckHalfLength));
    };
    const std::optional<Vec3> enemy = Nearest(*player, true);
    if (enemy && glm::length(aboard(*enemy) - *enemy) < 1.f) {
        _controls.WalkTo(aboard(*enemy), 0.9f);
        return;
    }
    // Nothing aboard: back to the start zone on the locomotive.
    const std::optional<Vec3> home = ScreenReader::WorldPosition(StartZonePath);
    if (home) _controls.WalkTo(aboard(*home), 0.5f);
    else _controls.Stop();
}
