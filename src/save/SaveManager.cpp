#include "save/SaveManager.h"

#include "core/GameBootstrapper.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace {
// Every level starts with an empty temporary store.
const bool ResetsWithEachLevel = (GameBootstrapper::AddLevelReset(&SaveManager::Initialize), true);

// A commit whose notifications keep writing new temporary values stops after this many rounds.
constexpr int MaxCommitRounds = 16;
}  // namespace

SaveManager& SaveManager::Current() {
    if (!_current) _current = std::make_unique<SaveManager>();
    return *_current;
}

void SaveManager::Initialize() { _current = std::make_unique<SaveManager>(); }

void SaveManager::SetValue(std::string_view saveID, int value, SaveMode saveMode) {
    if (saveMode == SaveMode::Instant)
        PlayerPrefs::SetInt(saveID, value);
    else
        SavableUtils::SetInt(_temporaryData, saveID, value);
    DependenciesManager.OnUpdateSaveData(saveID);
}

int SaveManager::GetValue(std::string_view saveID, SaveMode saveMode) const {
    if (saveMode == SaveMode::Temporary) {
        if (auto it = _temporaryData.find(saveID); it != _temporaryData.end()) return it->second;
    }
    return PlayerPrefs::GetInt(saveID, 0);
}

void SaveManager::SaveTemporaryData() {
    // The whole commit reaches the disk in one transaction: a crash keeps all of it or none.
    const PlayerPrefs::Batch batch;
    // Each round commits a snapshot, so the table may change under the notifications. An entry is
    // dropped only if it still holds the committed value; anything written meanwhile is committed
    // by the next round instead of being lost.
    for (int round = 0; round < MaxCommitRounds && !_temporaryData.empty(); ++round) {
        const SaveTable snapshot = _temporaryData;
        for (const auto& [key, value] : snapshot) SetValue(key, value, SaveMode::Instant);
        for (const auto& [key, value] : snapshot)
            if (auto it = _temporaryData.find(key); it != _temporaryData.end() && it->second == value)
                _temporaryData.erase(it);
    }
    if (!_temporaryData.empty())
        Log::Error("SaveManager: temporary values kept changing while they were committed; " +
                   std::to_string(_temporaryData.size()) + " left uncommitted");
}

void SaveManager::SaveTemporaryData(std::string_view saveID) {
    auto it = _temporaryData.find(saveID);
    if (it == _temporaryData.end()) return;
    const std::string key = it->first;
    const int value = it->second;
    SetValue(key, value, SaveMode::Instant);
    // A notification may have written this key again; that newer value stays temporary.
    if (auto again = _temporaryData.find(key); again != _temporaryData.end() && again->second == value)
        _temporaryData.erase(again);
}

void SaveManager::ClearTemporaryData() { _temporaryData = SaveTable(); }

void SaveManager::ClearTemporaryData(std::string_view saveID) {
    if (auto it = _temporaryData.find(saveID); it != _temporaryData.end()) _temporaryData.erase(it);
}
