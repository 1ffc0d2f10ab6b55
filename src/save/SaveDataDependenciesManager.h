#pragma once
// Wakes the dependency rules that wait on a key whenever that key is written (in either save mode).
// Rules wait in the order they subscribed and are woken in that order.
#include <string>
#include <string_view>
#include <vector>

class SaveDataDependencies;

class SaveDataDependenciesManager {
public:
    struct DependencyData {
        SaveDataDependencies* Dependencies;        // the waiting rule, compared by identity
        std::vector<std::string> DependenciesID;   // its flags' keys, taken when it began to wait
    };

    SaveDataDependenciesManager() = default;
    SaveDataDependenciesManager(const SaveDataDependenciesManager&) = delete;
    SaveDataDependenciesManager& operator=(const SaveDataDependenciesManager&) = delete;

    // Appends the rule unless it already waits (then its first key list stays).
    void AddDependency(SaveDataDependencies& data, std::vector<std::string> dependenciesID);
    // Removes the rule's entry if it has one.
    void RemoveDependency(const SaveDataDependencies& data);
    // Called after every write: wakes, in order, the rules whose keys contain `saveID`. The walk runs
    // on a copy, so callbacks may add and remove rules freely.
    void OnUpdateSaveData(std::string_view saveID);
    // A rule that is being destroyed: drops its entry and keeps a walk in progress from waking it.
    void Forget(const SaveDataDependencies& data);

    const std::vector<DependencyData>& Dependencies() const { return _dependencies; }

private:
    std::vector<DependencyData> _dependencies;
    int _walkDepth = 0;
    std::vector<const SaveDataDependencies*> _forgotten;
};
