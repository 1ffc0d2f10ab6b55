/*
 * Waits for a set of flags and then runs one callback. SubOnUpdate registers the flags' keys with
 * the store's DependenciesManager, and OnUpdateDependencies checks the flags, ends the
 * registration and runs the callback.
 */
#include "save/SaveDataDependencies.h"

#include <algorithm>

#include "save/SaveManager.h"

// Copies the flags alone: the callback and the `_alive` marker stay this object's own.
SaveDataDependencies& SaveDataDependencies::operator=(const SaveDataDependencies& other) {
    _dependencies = other._dependencies;
    return *this;
}

SaveDataDependencies::~SaveDataDependencies() {
    *_alive = false;
    // Only the current store can still hold this rule: an older one was destroyed with its entries.
    if (SaveManager* manager = SaveManager::Existing()) manager->DependenciesManager.Forget(*this);
}

bool SaveDataDependencies::Check() const {
    // An empty list counts as satisfied.
    return std::all_of(_dependencies.begin(), _dependencies.end(), [](const BoolSaveData& flag) { return flag.GetValue(); });
}

void SaveDataDependencies::SubOnUpdate(std::function<void()> callBack) {
    // One callback is held, so a later subscription replaces it.
    _onUpdateDependencies = std::move(callBack);
    std::vector<std::string> keys;
    keys.reserve(_dependencies.size());
    for (const auto& flag : _dependencies) keys.push_back(flag.SavableStringID());
    SaveManager::Current().DependenciesManager.AddDependency(*this, std::move(keys));
}

void SaveDataDependencies::OnUpdateDependencies() {
    if (!Check()) return;
    SaveManager::Current().DependenciesManager.RemoveDependency(*this);
    if (_onUpdateDependencies) {
        const std::shared_ptr<bool> alive = _alive;
        const auto callBack = _onUpdateDependencies;  // the callback may replace or destroy its holder
        callBack();
        // The local shared_ptr keeps the marker readable after destruction, when no member may be
        // touched.
        if (!*alive) return;
    }
    _onUpdateDependencies = nullptr;
}
