/*
 * Keeps the waiting rules with their keys, and turns each write into wake-ups by first collecting
 * the matching rules and then calling them one by one. Rules are held by address, so an entry must
 * be gone before its rule dies. Forget does that and also notes the address for walks still
 * running.
 */
#include "save/SaveDataDependenciesManager.h"

#include <algorithm>

#include "save/SaveDataDependencies.h"

void SaveDataDependenciesManager::AddDependency(SaveDataDependencies& data, std::vector<std::string> dependenciesID) {
    for (const auto& entry : _dependencies)
        if (entry.Dependencies == &data) return;
    _dependencies.push_back({&data, std::move(dependenciesID)});
}

void SaveDataDependenciesManager::RemoveDependency(const SaveDataDependencies& data) {
    auto it = std::find_if(_dependencies.begin(), _dependencies.end(),
                           [&](const DependencyData& e) { return e.Dependencies == &data; });
    if (it != _dependencies.end()) _dependencies.erase(it);
}

void SaveDataDependenciesManager::OnUpdateSaveData(std::string_view saveID) {
    std::vector<SaveDataDependencies*> woken;
    for (const auto& entry : _dependencies)
        if (std::find(entry.DependenciesID.begin(), entry.DependenciesID.end(), saveID) != entry.DependenciesID.end())
            woken.push_back(entry.Dependencies);
    if (woken.empty()) return;

    struct WalkScope {
        SaveDataDependenciesManager& m;
        explicit WalkScope(SaveDataDependenciesManager& manager) : m(manager) { ++m._walkDepth; }
        // A callback that writes another key starts a nested walk. The noted addresses are kept
        // until the outermost walk ends, because its copied list may still hold them.
        ~WalkScope() {
            if (--m._walkDepth == 0) m._forgotten.clear();
        }
    } scope(*this);
    for (SaveDataDependencies* rule : woken) {
        if (std::find(_forgotten.begin(), _forgotten.end(), rule) != _forgotten.end()) continue;
        rule->OnUpdateDependencies();
    }
}

void SaveDataDependenciesManager::Forget(const SaveDataDependencies& data) {
    std::erase_if(_dependencies, [&](const DependencyData& e) { return e.Dependencies == &data; });
    if (_walkDepth > 0) _forgotten.push_back(&data);
}
