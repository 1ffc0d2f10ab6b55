#include "app/bot/Autoplayer.h"

#include <algorithm>

#include "app/bot/ScreenReader.h"
#include "app/bot/TutorialFollower.h"
#include "platform/Time.h"

namespace {
// Where the player walks to start: along the middle of the station to the bridge (bought platforms
// reach over the station's edge), over the bridge, then onto the start zone aboard.
constexpr const char* StationPath = "Station/Platform";
constexpr const char* BridgePath = "Station/Bridge";
constexpr const char* StartZonePath = "Train/StartZone";
constexpr const char* StartButton = "HUD/StartTrain/Panel/Button";
constexpr const char* EndButtons[] = {"HUD/WinScreen/Panel/Button", "HUD/FailScreen/Panel/Button"};
// The upgrade zones the greedy bot visits: the player's health first (a drive is lost when it runs
// out), then the guns, the crew and the soldiers' upgrades.
constexpr const char* UpgradeZones[] = {"Station/UpgradeZones/PlayerUpgradeZone",
                                        "Station/UpgradeZones/TrainWeaponUpgradeZone",
                                        "Station/UpgradeZones/UnitsShopUpgradeZone",
                                        "Station/UpgradeZones/SoldierUpgradeZone"};
constexpr float ZoneRadius = 0.4f;
constexpr float StartZoneReach = 1.5f;
constexpr double WalkTimeout = 30.0;  // give up on a place the player cannot reach
constexpr double LookTime = 0.4;      // a player glances at a button before tapping it
constexpr double ScreenWait = 2.0;    // a screen that does not open in this time is passed over
constexpr double EndScreenPause = 1.5;
}  // namespace

Autoplayer::Autoplayer(BotPolicy policy, ScenarioInput& input) : _policy(policy), _controls(input), _defence(_controls) {}

double Autoplayer::Since(double start) const { return Time::time() - start; }

void Autoplayer::StartTask(Task task) {
    _task = task;
    _step = 0;
    _tab = 0;
    _taskStart = Time::time();
}

void Autoplayer::ResetForLevel() {
    _sceneLoads = _events.sceneLoads();
    StartTask(Task::Shop);
    _target.reset();
    _refused.clear();
    _purchases.clear();
    _buying.clear();
    _money.reset();
    _spent = 0;
    _screensVisited = false;
    _endShown = -1.0;
    _defence.Reset();
    _controls.Key("space", false);
    _controls.Stop();
}

void Autoplayer::BeforeFrame() {
    if (_controls.FinishTap()) return;
    if (_events.sceneLoads() != _sceneLoads) ResetForLevel();
    const std::string& phase = _events.phase();
    if (phase == "Win" || phase == "Lose") PressEndButton();
    else if (phase == "Upgrade") Upgrade();
    else if (phase == "Defence") _defence.Update();
    else _controls.Stop();
}

void Autoplayer::Upgrade() {
    NoteSpending();
    if (TutorialLeads() && FollowTutorial()) return;
    switch (_task) {
        case Task::Shop: Shop(); break;
        case Task::Screens: VisitScreens(); break;
        case Task::WalkAboard: Board(); break;
        case Task::PressStart:
            _controls.Stop();
            if (ScreenReader::Shown(StartButton)) {
                if (Since(_taskStart) > LookTime) _controls.Tap(StartButton);
            } else if (Since(_taskStart) > 3.0) {
                // No button came up: the keyboard's start key does the same.
                _controls.Key("space", true);
                _task = Task::Ride;
            }
            break;
        case Task::Ride:
            _controls.Key("space", false);
            _controls.Stop();
            break;
    }
}

bool Autoplayer::TutorialLeads() const {
    // Once the tutorial points at nothing but the start zone, the bot shops by its policy first and
    // boards by its own path.
    const std::optional<Vec3> arrow = TutorialFollower::ArrowPosition();
    const std::optional<Vec3> start = ScreenReader::WorldPosition(StartZonePath);
    return !arrow || !start || glm::length(Vec2(arrow->x - start->x, arrow->z - start->z)) > StartZoneReach;
}

bool Autoplayer::FollowTutorial() {
    // The arrow first: when the tutorial shows both, the hand is on the stick and the arrow says where to.
    if (const std::optional<Vec3> arrow = TutorialFollower::ArrowPosition()) {
        _handSeen = -1.0;
        _controls.WalkTo(*arrow, ZoneRadius);
        return true;
    }
    const std::optional<Vec2> hand = TutorialFollower::HandPoint();
    if (!hand) {
        _handSeen = -1.0;
        return false;
    }
    _controls.Stop();
    if (_handSeen < 0) _handSeen = Time::time();
    if (Since(_handSeen) > LookTime) {
        _controls.TapAt(*hand);
        _buying = "tutorial:" + ScreenReader::NearestBuyButton(*hand).value_or("tap");
        _handSeen = -1.0;
    }
    return true;
}

void Autoplayer::NoteSpending() {
    const std::optional<int> money = ScreenReader::Money();
    if (!money) return;
    // The money the screen shows falls when a purchase goes through: it was the last thing tapped.
    if (_money && *money < *_money) {
        _purchases.push_back(_buying.empty() ? "unknown" : _buying);
        if (_buying.rfind("tutorial:", 0) != 0) _spent += *_money - *money;
        _buying.clear();
    }
    _money = money;
}

void Autoplayer::Shop() {
    if (!_target) {
        std::vector<ShopOffer> offers = ScreenReader::Offers();
        // Greedy: turrets and carriages first, then the upgrade screens, then platforms with what is left.
        std::erase_if(offers, [&](const ShopOffer& o) {
            return _refused.count(o.name) > 0 || (_policy == BotPolicy::Greedy && !_screensVisited && o.kind == OfferKind::Platform);
        });
        _target = ChooseOffer(_policy, offers, ScreenReader::Money().value_or(0));
        _taskStart = Time::time();
        if (!_target) {
            StartTask(_policy == BotPolicy::Greedy && !_screensVisited ? Task::Screens : Task::WalkAboard);
            return;
        }
    }
    const ShopOffer& target = *_target;
    if (!ScreenReader::Shown(target.zone)) {
        // The zone closes when its purchase goes through.
        _target.reset();
        return;
    }
    if (Since(_taskStart) > WalkTimeout || _controls.Stuck(target.position)) {
        _refused.insert(target.name);
        _target.reset();
        _controls.Stop();
        return;
    }
    if (!_controls.WalkTo(target.position, ZoneRadius)) return;
    // In the zone: the buy buttons come up over the hologram; a container offers one per weapon.
    const std::vector<ScreenReader::ShownButton> buttons = ScreenReader::BuyButtons(target.zone);
    if (!buttons.empty() && Since(_lastTap) > LookTime) {
        const ScreenReader::ShownButton& chosen = ChooseButton(buttons);
        _controls.Tap(chosen.path);
        _buying = target.name;
        if (const std::string kind = WeaponOf(chosen.path); !kind.empty()) _buying += ":" + kind;
        _lastTap = Time::time();
    } else if (buttons.empty() && Since(_taskStart) > WalkTimeout / 2 && ScreenReader::PlayerPosition()) {
        // Standing in the zone with only the cannot-buy look: the price is out of reach after all.
        _refused.insert(target.name);
        _target.reset();
    }
}

std::string Autoplayer::WeaponOf(const std::string& buttonPath) {
    const size_t slash = buttonPath.rfind('/');
    const std::string last = buttonPath.substr(slash == std::string::npos ? 0 : slash + 1);
    return last.rfind("Buy", 0) == 0 && last.size() > 3 ? last.substr(3) : std::string();
}

const ScreenReader::ShownButton& Autoplayer::ChooseButton(const std::vector<ScreenReader::ShownButton>& buttons) const {
    // A container offers a button per weapon kind ("BuyGatling"...): the policy picks the kind.
    std::vector<std::string> kinds;
    for (const ScreenReader::ShownButton& b : buttons) kinds.push_back(WeaponOf(b.path));
    const std::string kind = ChooseWeapon(_policy, kinds, ScreenReader::InstalledTurrets());
    for (size_t i = 0; i < buttons.size(); ++i)
        if (!kind.empty() && kinds[i] == kind) return buttons[i];
    return buttons.front();
}

void Autoplayer::VisitScreens() {
    if (_step >= std::size(UpgradeZones)) {
        _screensVisited = true;
        StartTask(Task::Shop);
        return;
    }
    const std::optional<Vec3> zone = ScreenReader::WorldPosition(UpgradeZones[_step]);
    const bool arrived = zone && _controls.WalkTo(*zone, ZoneRadius);
    const std::optional<std::string> panel = arrived ? ScreenReader::OpenScreen() : std::nullopt;
    if (panel) {
        BuyOnScreen(*panel);
        return;
    }
    const bool givenUp = !zone || Since(_taskStart) > WalkTimeout || (!arrived && _controls.Stuck(*zone)) || (arrived && Since(_taskStart) > ScreenWait &&
                                                                      Since(_lastTap) > ScreenWait);
    if (givenUp) {
        ++_step;
        _tab = 0;
        _taskStart = Time::time();
    }
}

void Autoplayer::BuyOnScreen(const std::string& panel) {
    if (Since(_lastTap) < LookTime) return;
    const int money = ScreenReader::Money().value_or(0);
    std::vector<ScreenReader::ShownButton> buttons = ScreenReader::BuyButtons(panel);
    std::erase_if(buttons, [&](const ScreenReader::ShownButton& b) { return b.price > money; });
    // A weapon kind's upgrades only while the train carries one of that kind.
    const std::map<std::string, int> installed = ScreenReader::InstalledTurrets();
    std::erase_if(buttons, [&](const ScreenReader::ShownButton& b) {
        for (const char* kind : {"Gatling", "Mortar", "Tesla"})
            if (b.path.find(std::string("/") + kind + "/") != std::string::npos) return !installed.count(kind);
        return false;
    });
    const auto cheapest = std::min_element(buttons.begin(), buttons.end(),
                                           [](const auto& a, const auto& b) { return a.price < b.price; });
    if (cheapest != buttons.end()) {
        _controls.Tap(cheapest->path);
        _buying = cheapest->path.substr(cheapest->path.find('/') + 1);
        _lastTap = Time::time();
        return;
    }
    // Nothing more here: look at the screen's other tabs, then walk on.
    const std::vector<std::string> tabs = ScreenReader::ScreenTabs(panel);
    if (_tab < tabs.size()) {
        _controls.Tap(tabs[_tab++]);
        _lastTap = Time::time();
        return;
    }
    ++_step;
    _tab = 0;
    _taskStart = Time::time();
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
    if (_step >= Steps) {
        StartTask(Task::PressStart);
        return;
    }
    float radius = 0.f;
    const std::optional<Vec3> point = BoardingPoint(_step, radius);
    // A point that is not there or cannot be reached is passed over.
    if (!point || _controls.WalkTo(*point, radius) || Since(_taskStart) > WalkTimeout || _controls.Stuck(*point)) {
        ++_step;
        _taskStart = Time::time();
    }
}

void Autoplayer::PressEndButton() {
    _controls.Release();
    _controls.Stop();
    for (const char* button : EndButtons) {
        if (!ScreenReader::Shown(button)) continue;
        if (_endShown < 0) _endShown = Time::time();
        if (Since(_endShown) > EndScreenPause) _controls.Tap(button);
        return;
    }
}
