/*
 * Turns the level's authored phase events, level gates and purchase switches into components under
 * one "LevelEvents" object, with their operations bound to objects already in the scene. Build
 * walks the three lists, and Bind resolves each operation by object path, component type and
 * operation name, so the targets have to be built before this step runs. A name that is not found
 * becomes an issue, and the remaining operations are still bound. EnableFilters stands apart from
 * the class and converts authored level filters into the form the gates take.
 */
#include "scenes/LevelEventsBuilder.h"

#include "level/GameStateEvent.h"
#include "level/LevelEnabler.h"
#include "props/DependenciesInteractable.h"
#include "platform/SceneAction.h"
#include "platform/content/ContentNode.h"
#include "scenes/SceneParts.h"

using namespace SceneParts;

void LevelEventsBuilder::Build() {
    AuthoredEvents();
}

void LevelEventsBuilder::Bind(SceneAction& action, const std::vector<SceneActionData>& ops) {
    for (const SceneActionData& op : ops) {
        GameObject* target = scene.Find(op.object);
        if (!target) {
            issues.Add(level.file, op.at + "/" + op.kind,
                       "expected an object of the level; there is no " + Quoted(op.object) +
                           " (ironhaul sim --list-objects prints them)");
            continue;
        }
        if (op.kind != "call") {
            action.AddSetActive(target, op.kind == "activate");
            continue;
        }
        Component* component = nullptr;
        // The first component of the type wins, so a second one of the same type on the object
        // cannot be reached by an authored call.
        for (const auto& c : target->components())
            if (!component && c->TypeName() == op.component) component = c.get();
        if (!component) {
            issues.Add(level.file, op.at + "/component",
                       "expected a component of " + op.object + "; it has no " + Quoted(op.component));
            continue;
        }
        if (!component->HasOperation(op.operation)) {
            issues.Add(level.file, op.at + "/operation",
                       "expected an operation of " + op.component + "; it has no " + Quoted(op.operation));
            continue;
        }
        action.AddCall(component, op.operation);
    }
}

GameProgressionState LevelEventsBuilder::PhaseOf(const std::string& name) {
    for (GameProgressionState s : {GameProgressionState::Intro, GameProgressionState::Upgrade, GameProgressionState::Defence,
                                   GameProgressionState::Win, GameProgressionState::Lose})
        if (GameProgressionStateName(s) == name) return s;
    // The result for an empty or unknown name; Default itself is not among the names looked up.
    return GameProgressionState::Default;
}

void LevelEventsBuilder::AuthoredEvents() {
    GameObject* root = Object(scene, "LevelEvents", nullptr);
    int i = 1;
    for (const PhaseEventData& e : level.events) {
        auto* event = Object(scene, "Event_" + std::to_string(i++), root)->AddComponent<GameStateEvent>();
        event->_state = PhaseOf(e.phase);
        // A side without operations stays switched off: an event with only onEnd gets _onStart
        // false.
        event->_onStart = !e.onStart.empty();
        event->_onEnd = !e.onEnd.empty();
        Bind(event->_onStartState, e.onStart);
        Bind(event->_onEndState, e.onEnd);
    }
    i = 1;
    for (const LevelGateData& g : level.levelGates) {
        auto* gate = Object(scene, "Gate_" + std::to_string(i++), root)->AddComponent<LevelEnabler>();
        gate->_filters = EnableFilters(g.filters);
        Bind(gate->_positive, g.positive);
        Bind(gate->_negative, g.negative);
    }
    i = 1;
    for (const PurchaseSwitchData& s : level.purchaseSwitches) {
        auto* sw = Object(scene, "Switch_" + std::to_string(i++), root)->AddComponent<DependenciesInteractable>();
        sw->_gamestate = PhaseOf(s.phase);
        sw->_dependencies = Dependencies(s.dependencies);
        sw->_useSub = s.waitForPurchase;
        Bind(sw->_positive, s.positive);
        Bind(sw->_negative, s.negative);
    }
}

std::vector<EnableFilter> EnableFilters(const std::vector<LevelFilterData>& filters) {
    std::vector<EnableFilter> out;
    for (const LevelFilterData& f : filters) {
        EnableFilter filter;
        filter._mode = f.mode == "Before" ? EnableFilterMode::Before : f.mode == "On" ? EnableFilterMode::On : EnableFilterMode::After;
        // One authored number fills all three bounds whatever the mode: "On" with level 3 stores 3
        // in each, and _mode tells which comparison was meant.
        filter._beforeLevelExclusive = filter._onLevel = filter._afterLevelInclusive = f.level;
        out.push_back(filter);
    }
    return out;
}
