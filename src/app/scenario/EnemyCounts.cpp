/*
 * Folds the event stream into named counters: Record turns each event into Change calls, and Get
 * reads the result. One map holds current values and a second the highest each has reached, both
 * cleared at a scene load. Rewards have no event of their own, so they are inferred from a death
 * followed by a change of balance, which makes the order of events matter.
 */
#include "app/scenario/EnemyCounts.h"

// A peak starts at 0 and only rises: three spawns and one death leave now at 2 and peak at 3.
void EnemyCounts::Change(const std::string& kind, int delta) {
    int& now = _now[kind];
    now += delta;
    int& peak = _peak[kind];
    if (now > peak) peak = now;
}

void EnemyCounts::Record(const std::string& type, const nlohmann::json& line) {
    // What the fight reports as it goes (a dying enemy's state change among them) comes between a
    // death and its reward.
    if (type == "state" || type == "target" || type == "shot" || type == "hit" || type == "swing" || type == "hit_marker" ||
        type == "shot_hit") {
        // These events return early so that _paying survives them.
        if (type == "target") Change("targets:" + line.value("target_kind", ""), 1);
        if (type == "hit_marker") Change("markers:" + line.value("mark", ""), 1);
        return;
    }
    if (type == "scene_load") {
        _now.clear();
        _peak.clear();
        _preFinish = false;
        _paying.clear();
        _money.reset();
        return;
    }
    if (type == "pre_finish") {
        _preFinish = true;
    } else if (type == "spawn") {
        Change("enemies", 1);
        Change(line.value("template", "enemy"), 1);
        if (_preFinish) Change("late_spawns", 1);
    } else if (type == "strike") {
        Change("strikes", 1);
        Change("strike_hits", line.value("hits", 0));
    } else if (type == "damage" && line.value("kind", "") == "Enemy" && line.value("health", 1.0) <= 0.0) {
        // A missing health counts as 1.0, so a blow that does not report health is never taken for
        // a kill.
        Change("kills_by:" + line.value("source", ""), 1);
    } else if (type == "damage" && line.value("kind", "") == "Player") {
        Change("hurt:" + line.value("unit", "unit"), 1);
    } else if (type == "board") {
        Change("boarding", 1);
    } else if (type == "death" && line.value("side", "") == "Enemy") {
        Change("enemies", -1);
        // Spawns count under "template" and deaths under "kind"; the two must carry the same name
        // for the living count to fall back to 0.
        Change(line.value("kind", "enemy"), -1);
        Change("kills", 1);
        Change("kills:" + line.value("kind", "enemy"), 1);
        if (line.value("boarding", false)) Change("boarding", -1);
        // Returning here skips the clear at the end, which would drop the name before the reward
        // arrives.
        _paying = line.value("kind", "enemy");
        return;
    } else if (type == "death" && line.value("side", "") == "Player") {
        Change("fallen:" + line.value("kind", "unit"), 1);
    } else if (type == "money" && line.contains("value") && line["value"].is_number_integer()) {
        // The kill reward is paid right after the death is reported.
        const int value = line["value"].get<int>();
        // With a balance of 100, a zombie's death and then a balance of 115 add 15 to
        // reward:zombie. Without an earlier balance there is no difference to take.
        if (!_paying.empty() && _money) Change("reward:" + _paying, value - *_money);
        _money = value;
    }
    // Any other event ends the wait, so a later purchase is not booked as a reward.
    _paying.clear();
}

int EnemyCounts::Get(const std::string& kind) const {
    const bool peak = kind.rfind("peak:", 0) == 0;
    const auto& table = peak ? _peak : _now;
    auto it = table.find(peak ? kind.substr(5) : kind);
    return it == table.end() ? 0 : it->second;
}
