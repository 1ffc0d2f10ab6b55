/*
 * Turns the game's event stream and a per-frame look at the scene into JSON rows about a bot run.
 * Events keep the current level, money and drive state up to date, and AfterFrame uses that state
 * to add up lost health and write samples while a drive is on. A finished level becomes a pending
 * row, held until the next scene load, another level end or Close supplies the money that followed
 * it. The file stays open from the constructor to Close.
 */
#include "app/bot/RunStats.h"

#include <cerrno>
#include <cstring>

#include "app/bot/Autoplayer.h"
#include "app/scenario/ScenarioRunner.h"
#include "combat/HealthManager.h"
#include "enemies/EnemyBehaviour.h"
#include "platform/Engine.h"
#include "platform/EventStream.h"
#include "platform/Time.h"
#include "level/LevelMoneyReward.h"
#include "scenes/ConfigData.h"

namespace {
constexpr double SampleEvery = 1.0;

const HealthManager* PlayerHealthManager() {
    GameObject* player = ScenarioRunner::FindPlayer();
    return player ? player->GetComponent<HealthManager>() : nullptr;
}

float PlayerHealth() {
    const HealthManager* health = PlayerHealthManager();
    return health ? health->Health : 0.f;
}

// What winning `level` pays: the reward table the levels name.
int RewardOf(int level) {
    // Problems found while loading are dropped with this local; a table that does not load simply
    // pays 0.
    ContentIssues issues;
    const std::optional<LevelRewardsData> table = ConfigFiles::LoadLevelRewards(ConfigFiles::PathOf("level_rewards"), issues);
    return table ? ConfigFiles::ToAsset(*table)->GetMoney(level) : 0;
}

int ZombiesAlive() {
    Engine* e = Engine::Current();
    Scene* scene = e ? e->scene() : nullptr;
    int alive = 0;
    if (!scene) return 0;
    scene->ForEachObject([&](GameObject& go) {
        if (EnemyBehaviour::IsLivingEnemy(go)) ++alive;
    });
    return alive;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ";") + n;
    return out;
}
}  // namespace

RunStats::RunStats(const Autoplayer& bot, const std::string& path) : _bot(bot) {
    // Without a path there is no file and no listener, so AfterFrame and Close return at once.
    if (path.empty()) return;
    // The first scene is loaded before the run begins.
    if (Engine* e = Engine::Current(); e && e->scene()) _level = e->scene()->buildIndex();
    // Counts the attempt by hand, because the listener below is not yet there to hear this scene
    // load.
    if (_level > 0) _attempts[_level] = 1;
    _file = std::fopen(path.c_str(), "w");
    _path = path;
    // Listens only once the file is open, since Write uses _file without checking it.
    if (_file) _listener.emplace([this](const nlohmann::json& e) { OnEvent(e); });
}

RunStats::~RunStats() { Close(); }

std::string RunStats::Close() {
    // The listener goes first, so no event can write to a file being closed. A second call, such
    // as the destructor's, finds no file and returns empty.
    _listener.reset();
    if (!_file) return {};
    // The run ends on the last level's win screen, before the level pays what it shows.
    if (_pendingRow)
        FlushLevelRow(_money + ((*_pendingRow)["result"] == "win" ? RewardOf((*_pendingRow)["level"].get<int>()) : 0));
    // Closing can fail too, but the first error noted is the one kept.
    if (std::fclose(_file) != 0 && !_errno) _errno = errno;
    _file = nullptr;
    if (!_errno) return {};
    return "cannot write the measurements to " + _path + ": " + std::strerror(_errno) + "; they are incomplete";
}

void RunStats::Write(const nlohmann::json& row) {
    // Flushing after each row shows a failed write at that row. EIO stands in when errno is 0,
    // because 0 in _errno means no failure.
    if ((std::fprintf(_file, "%s\n", row.dump().c_str()) < 0 || std::fflush(_file) != 0) && !_errno) _errno = errno ? errno : EIO;
}

void RunStats::OnEvent(const nlohmann::json& e) {
    const std::string type = e.value("type", "");
    const double time = e.value("time", 0.0);
    if (type == "scene_load") {
        if (_pendingRow) FlushLevelRow(_money);
        _level = e.value("index", -1);
        // Loading the same level again raises its count, so a replay is written as attempt 2.
        if (_level > 0) ++_attempts[_level];
        _driving = false;
    } else if (type == "money") {
        _money = e.value("value", _money);
    } else if (type == "phase_start") {
        const std::string phase = e.value("phase", "");
        if (phase == "Upgrade") _moneyStart = _money;
        if (phase == "Defence") {
            _driving = true;
            _driveStart = time;
            _nextSample = time;
            _damageTaken = 0.0;
            // A negative value means no reading yet, so the first frame of a drive is not taken
            // for damage.
            _lastHealth = -1.f;
            const HealthManager* health = PlayerHealthManager();
            _maxHealth = health ? health->TotalHealth : 0.f;
            _kills.clear();
        }
    } else if (type == "damage" && e.value("kind", "") == "Enemy" && e.value("health", 1.0) <= 0.0) {
        // An event without a health value defaults to 1.0 above and is not counted as a kill.
        ++_kills[e.value("source", "")];
    } else if (type == "level_end") {
        if (_pendingRow) FlushLevelRow(_money);
        // The bot's spending and purchases are copied now, because it reports them only for the
        // level being played.
        _pendingRow = nlohmann::json{{"row", "level"},
               {"level", _level},
               {"attempt", _attempts[_level]},
               {"result", e.value("result", "")},
               {"drive_time", _driving ? time - _driveStart : 0.0},
               {"money_start", _moneyStart},
               {"money_end", _money},
               {"spent", _bot.spent()},
               {"damage_taken", _damageTaken},
               {"max_health", _maxHealth},
               {"kills", _kills},
               {"purchases", Joined(_bot.purchases())}};
        _driving = false;
    }
}

void RunStats::FlushLevelRow(int moneyAfter) {
    (*_pendingRow)["money_after"] = moneyAfter;
    Write(*_pendingRow);
    _pendingRow.reset();
}

void RunStats::AfterFrame() {
    if (!_file || !_driving) return;
    const float health = PlayerHealth();
    // Only falls are added and healing is not taken off: 100, 80, 90, 70 gives 40.
    if (_lastHealth >= 0.f && health < _lastHealth) _damageTaken += _lastHealth - health;
    _lastHealth = health;
    const double now = Time::time();
    // The small tolerance keeps rounding in the clock from pushing a due sample to the next frame.
    if (now + 1e-6 < _nextSample) return;
    // Steps from the due time, not from now, so lateness does not build up: a sample due at 11.0
    // and written at 11.02 is still followed by one due at 12.0.
    _nextSample += SampleEvery;
    Write({{"row", "sample"},
           {"level", _level},
           {"attempt", _attempts[_level]},
           {"t", now - _driveStart},
           {"money", _money},
           {"health", health},
           {"zombies", ZombiesAlive()}});
}
