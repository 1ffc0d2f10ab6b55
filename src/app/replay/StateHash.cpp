/*
 * Folds the game state into one fingerprint, and chains such fingerprints over a run. The listener
 * in RunStateHash raises a flag on a level_end event, the next AfterTick adds the state to the
 * chain, and Final adds the closing state.
 */
#include "app/replay/StateHash.h"

#include "app/replay/Fnv1a.h"
#include "combat/HealthManager.h"
#include "core/GameStatesManager.h"
#include "platform/Engine.h"
#include "save/PlayerMoney.h"

std::string StateHash(const Engine& engine) {
    Fnv1a h;
    Scene* scene = engine.scene();
    h.AddValue(scene ? scene->buildIndex() : -1);
    const GameStatesManager* states = GameStatesManager::Current();
    h.AddValue(states ? static_cast<int>(states->CurrentProgressionState()) : -1);
    h.AddValue(PlayerMoney().GetValue());
    if (!scene) return h.Hex();
    scene->ForEachObject([&](GameObject& go) {
        // Inactive objects leave no trace in the hash, and the visiting order of the others
        // affects it.
        if (!go.activeInHierarchy()) return;
        h.Add(go.Path());
        const Vec3 p = go.transform().position();
        h.AddValue(p.x);
        h.AddValue(p.y);
        h.AddValue(p.z);
        for (const HealthManager* health : go.GetComponents<HealthManager>()) h.AddValue(health->Health);
    });
    return h.Hex();
}

RunStateHash::RunStateHash()
    : _listener([this](const nlohmann::json& e) {
          // Only a flag is set here, so the state is hashed once the tick is over and not in the
          // middle of it.
          if (e.value("type", "") == "level_end") _levelEnded = true;
      }) {}

void RunStateHash::AfterTick(const Engine& engine) {
    if (!_levelEnded) return;
    _levelEnded = false;
    _chain.Add(StateHash(engine));
}

std::string RunStateHash::Final(const Engine& engine) {
    // Works on a copy, so asking for the result leaves the chain as it was.
    Fnv1a h = _chain;
    h.Add(StateHash(engine));
    return h.Hex();
}
