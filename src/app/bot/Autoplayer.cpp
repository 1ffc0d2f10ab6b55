#include "app/bot/Autoplayer.h"

#include "app/bot/ScreenReader.h"
#include "app/bot/TutorialFollower.h"
#include "app/scenario/ScenarioRunner.h"
#include "app/scenario/StickSteering.h"
#include "platform/Time.h"

namespace {
// Where the player walks to start: along the middle of the station to the bridge (bought platforms
// reach over the station's edge), over the bridge, then onto the start zone aboard.
constexpr const char* StationPath = "Station/Platform";
constexpr const char* BridgePath = "Station/Bridge";
constexpr const char* StartZonePath = "Train/StartZone";
constexpr const char* StartButton = "HUD/StartTrain/Panel/Button";
constexpr const char* EndButtons[] = {"HUD/WinScreen/Panel/Button", "HUD/FailScreen/Panel/Button"};
constexpr float ZoneRadius = 0.4f;
constexpr double WalkTimeout = 30.0;  // give up on a place the player cannot reach
constexpr double LookTime = 0.4;      // a player glances at a button before tapping it
constexpr double EndScreenPause = 1.5;
}  // namespace

Autoplayer::Autoplayer(BotPolicy policy, ScenarioInput& input) : _policy(policy), _input(input) {}

double Autoplayer::Since(double start) const { return Time::time() - start; }

void Autoplayer::ResetForLevel() {
    _sceneLoads = _events.sceneLoads();
    _task = Task::Shop;
    _target.reset();
    _refused.clear();
    _purchases.clear();
    _waypoint = 0;
    _taskStart = Time::time();
    _endShown = -1.0;
    Stop();
}

void Autoplayer::BeforeFrame() {
    // A tap is a finger down for one frame, lifted the next.
    if (_fingerDown) {
        _input.PointerUp(*_fingerDown);
        _fingerDown.reset();
        return;
    }
    if (_events.sceneLoads() != _sceneLoads) ResetForLevel();
    const std::string& phase = _events.phase();
    if (phase == "Win" || phase == "Lose") PressEndButton();
    else if (phase == "Upgrade") Upgrade();
    else Stop();
}

void Autoplayer::Tap(const std::string& path) {
    if (std::optional<Vec2> at = ScreenReader::TapPoint(path)) {
        _input.PointerDown(*at);
        _fingerDown = at;
    }
}

bool Autoplayer::WalkTo(Vec3 target, float radius) {
    const std::optional<Vec3> at = ScreenReader::PlayerPosition();
    if (!at) return false;
    Vec3 delta = target - *at;
    delta.y = 0.f;
    if (glm::length(delta) <= radius) {
        Stop();
        return true;
    }
    _input.SetJoystick(StickSteering::Towards(delta));
    return false;
}

void Autoplayer::Upgrade() {
    if (FollowTutorial()) return;
    switch (_task) {
        case Task::Shop: Shop(); break;
        case Task::WalkAboard: Board(); break;
        case Task::PressStart:
            Stop();
            if (ScreenReader::Shown(StartButton)) {
                if (Since(_taskStart) > LookTime) Tap(StartButton);
            } else if (Since(_taskStart) > 3.0) {
                // No button came up: the keyboard's start key does the same.
                _input.SetKey("space", true);
                _task = Task::Ride;
            }
            break;
        case Task::Ride:
            _input.SetKey("space", false);
            Stop();
            break;
    }
}

bool Autoplayer::FollowTutorial() {
    // The arrow first: when the tutorial shows both, the hand is on the stick and the arrow says where to.
    if (const std::optional<Vec3> arrow = TutorialFollower::ArrowPosition()) {
        _handSeen = -1.0;
        WalkTo(*arrow, ZoneRadius);
        return true;
    }
    const std::optional<Vec2> hand = TutorialFollower::HandPoint();
    if (!hand) {
        _handSeen = -1.0;
        return false;
    }
    Stop();
    if (_handSeen < 0) _handSeen = Time::time();
    if (Since(_handSeen) > LookTime) {
        _input.PointerDown(*hand);
        _fingerDown = hand;
        _handSeen = -1.0;
    }
    return true;
}

void Autoplayer::Shop() {
    if (!_target) {
        std::vector<ShopOffer> offers = ScreenReader::Offers();
        std::erase_if(offers, [&](const ShopOffer& o) { return _refused.count(o.name) > 0; });
        _target = ChooseOffer(_policy, offers, ScreenReader::Money().value_or(0));
        _taskStart = Time::time();
        if (!_target) {
            _task = Task::WalkAboard;
            _waypoint = 0;
            _taskStart = Time::time();
            return;
        }
    }
    const ShopOffer& target = *_target;
    if (!ScreenReader::Shown(target.zone)) {
        // The zone closes when its purchase goes through.
        _purchases.push_back(target.name);
        _target.reset();
        return;
    }
    if (Since(_taskStart) > WalkTimeout) {
        _refused.insert(target.name);
        _target.reset();
        Stop();
        return;
    }
    if (!WalkTo(target.position, ZoneRadius)) return;
    const std::string button = target.zone + "/Button";
    if (ScreenReader::Shown(button + "/CannotBuy")) {
        _refused.insert(target.name);
        _target.reset();
    } else if (ScreenReader::Shown(button + "/CanBuy")) {
        Tap(button);
    }
}

std::optional<Vec3> Autoplayer::BoardingPoint(size_t step, float& radius) const {
    const std::optional<Vec3> bridge = ScreenReader::WorldPosition(BridgePath);
    switch (step) {
        case 0: {
            const std::optional<Vec3> station = ScreenReader::WorldPosition(StationPath);
            if (!station || !bridge) return std::nullopt;
            radius = 0.6f;
            return Vec3(station->x, bridge->y, bridge->z);
        }
        case 1: radius = 0.5f; return bridge;
        default: radius = 0.3f; return ScreenReader::WorldPosition(StartZonePath);
    }
}

void Autoplayer::Board() {
    constexpr size_t Steps = 3;
    if (_waypoint >= Steps) {
        _task = Task::PressStart;
        _taskStart = Time::time();
        return;
    }
    float radius = 0.f;
    const std::optional<Vec3> point = BoardingPoint(_waypoint, radius);
    // A point that is not there or cannot be reached is passed over.
    if (!point || WalkTo(*point, radius) || Since(_taskStart) > WalkTimeout) {
        ++_waypoint;
        _taskStart = Time::time();
    }
}

void Autoplayer::PressEndButton() {
    Stop();
    for (const char* button : EndButtons) {
        if (!ScreenReader::Shown(button)) continue;
        if (_endShown < 0) _endShown = Time::time();
        if (Since(_endShown) > EndScreenPause) Tap(button);
        return;
    }
}
