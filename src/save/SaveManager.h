#pragma once
// The single gateway to the player's progress: 32-bit integers under text keys.
//   Instant   reads and writes go straight to the platform key-value store (PlayerPrefs).
//   Temporary writes stay in memory and shadow the stored value until SaveTemporaryData() commits
//             them (a won level) or the manager is replaced (a lost level reloads).
// Every write, in either mode, is reported to DependenciesManager so waiting purchases can react.
#include <memory>
#include <string_view>

#include "save/SavableUtils.h"
#include "save/SaveDataDependenciesManager.h"
#include "save/SaveMode.h"

class SaveManager {
public:
    // The process-wide store. Created on first use if no bootstrap has called Initialize yet.
    static SaveManager& Current();
    // The current store, or null when none exists (used by rules that unsubscribe as they die).
    static SaveManager* Existing() { return _current.get(); }
    // Replaces Current with a new manager: every uncommitted temporary value is dropped.
    static void Initialize();

    SaveDataDependenciesManager DependenciesManager;

    void SetValue(std::string_view saveID, int value, SaveMode saveMode);
    // Instant: the stored value (0 when absent). Temporary: the temporary value if any, else the stored one.
    int GetValue(std::string_view saveID, SaveMode saveMode) const;

    // Commits every temporary value (each commit is reported like any instant write), then empties the
    // table. Values written temporarily by the notifications of a commit are committed by the same call.
    void SaveTemporaryData();
    // Commits one key's temporary value; nothing when the key has none.
    void SaveTemporaryData(std::string_view saveID);
    void ClearTemporaryData();
    void ClearTemporaryData(std::string_view saveID);

    const SaveTable& TemporaryData() const { return _temporaryData; }

private:
    static inline std::unique_ptr<SaveManager> _current;
    SaveTable _temporaryData;
};
