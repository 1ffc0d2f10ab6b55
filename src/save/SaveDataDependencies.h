#pragma once
// A rule over prerequisite flags: it holds when every flag reads true. A component can ask now
// (Check) or hand in a callback that runs once, when a write makes the rule hold (SubOnUpdate).
#include <functional>
#include <memory>
#include <vector>

#include "save/BoolSaveData.h"

class SaveDataDependencies {
public:
    // Scene data: the prerequisite flags (may be empty).
    std::vector<BoolSaveData> _dependencies;

    SaveDataDependencies() = default;
    // A copy is a new rule with the same flags; it does not wait until it subscribes itself.
    SaveDataDependencies(const SaveDataDependencies& other) : _dependencies(other._dependencies) {}
    SaveDataDependencies& operator=(const SaveDataDependencies& other);
    // A rule that dies while it waits leaves the store's notifier.
    ~SaveDataDependencies();

    // True when every flag's GetValue() is true (each in its own mode); true for an empty list.
    bool Check() const;
    // Waits on the flags' keys in SaveManager::Current(); `callBack` replaces an earlier one.
    // Does not check now: callers that need an answer at once call Check themselves.
    void SubOnUpdate(std::function<void()> callBack);
    // Called by the notifier on a write to one of the keys: if the rule holds, it stops waiting,
    // runs its callback and then clears it.
    void OnUpdateDependencies();

private:
    std::function<void()> _onUpdateDependencies;
    // Lets OnUpdateDependencies notice that its own callback destroyed the rule.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
