/*
 * Listens to the event stream for as long as the object lives, and keeps both a searchable history
 * and the latest values. Record feeds each event except log lines to the history, the enemy
 * counters and the latest fields; Find and FindSpec search the history by type and main value.
 */
#include "app/scenario/ScenarioEvents.h"

#include "platform/EventStream.h"

namespace {
std::string MainValue(const nlohmann::json& e) {
    // Order decides: the first field present wins, so an event with both "index" and "name" is
    // matched by its index. Other types are compared as JSON text, so 50 matches "50".
    for (const char* field : {"phase", "result", "index", "key", "value", "unit", "track", "kind", "template", "step", "name", "window", "weapon"}) {
        auto it = e.find(field);
        if (it == e.end()) continue;
        return it->is_string() ? it->get<std::string>() : it->dump();
    }
    return {};
}
}  // namespace

ScenarioEvents::ScenarioEvents(bool keepHistory) : _keepHistory(keepHistory) {
    // The listener captures this, so the destructor must remove it, and a copy would share its
    // token.
    _token = EventStream::AddListener([this](const nlohmann::json& line) { Record(line); });
}

ScenarioEvents::~ScenarioEvents() { EventStream::RemoveListener(_token); }

void ScenarioEvents::Record(const nlohmann::json& line) {
    const std::string type = line.value("type", "");
    if (type == "log") return;
    if (_keepHistory) _events.push_back(line);
    _enemies.Record(type, line);
    auto field = [&](const char* name) { auto it = line.find(name); return it == line.end() ? nullptr : &*it; };
    if (type == "scene_load") {
        const nlohmann::json* index = field("index");
        _scene = index && index->is_number_integer() ? index->get<int>() : -1;
        ++_loads;
        // Phase and tutorial step belong to a scene and are cleared; the money carries over until
        // the next report.
        _phase.clear();
        _tutorialStep.clear();
    } else if (type == "tutorial" && line.contains("step") && line["step"].is_string()) {
        _tutorialStep = line["step"].get<std::string>();
    } else if (type == "phase_start") {
        const nlohmann::json* phase = field("phase");
        _phase = phase && phase->is_string() ? phase->get<std::string>() : "";
    } else if (type == "money" && line.contains("value") && line["value"].is_number_integer()) {
        _money = line["value"].get<int>();
    }
}

// Without history there is nothing to search, so the result is -1.
int ScenarioEvents::Find(size_t from, const std::string& type, const std::string& value) const {
    for (size_t i = from; i < _events.size(); ++i)
        if (_events[i].value("type", "") == type && (value.empty() || MainValue(_events[i]) == value))
            return static_cast<int>(i);
    return -1;
}

int ScenarioEvents::FindSpec(size_t from, const std::string& pattern) const {
    // Only the first colon splits: "a:b:c" looks for type "a" with value "b:c".
    const size_t colon = pattern.find(':');
    return colon == std::string::npos ? Find(from, pattern)
                                      : Find(from, pattern.substr(0, colon), pattern.substr(colon + 1));
}
