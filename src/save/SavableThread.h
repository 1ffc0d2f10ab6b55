#pragma once
// The background writer of a binary savable store: while auto-save runs it checks the store's
// change counter every 100 ms and rewrites the file when it has grown. A failed write is retried
// on the next pass.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "save/DataSource.h"
#include "save/IFileInterface.h"
#include "save/ISavableContainer.h"
#include "save/SavableContext.h"

class SavableThread {
public:
    static constexpr int PassMilliseconds = 100;

    SavableThread(IFileInterface& file, SavableContext context, const ISavableContainer& container);
    // Stops the worker and waits for it (the owner calls Dispose first to keep the last changes).
    ~SavableThread();
    SavableThread(const SavableThread&) = delete;
    SavableThread& operator=(const SavableThread&) = delete;

    // Fills `dataSource` from the file (an absent or empty file gives an empty store).
    void ReadFile(DataSource& dataSource);
    // Starts the worker; a second start logs "Thread is already started" and changes nothing.
    void StartAutoSave();
    // Writes the whole file from a copy of the container's content. False when the write failed.
    // Safe to call from any thread, also while the auto-save runs.
    bool WriteFile();
    // Stops the worker, waits for it, and writes the changes it has not written yet.
    void Dispose();
    bool IsAutoSaving() const { return _autoSave; }

private:
    void AutoSaveLoop();
    void Stop();

    IFileInterface& _file;
    SavableContext _context;
    const ISavableContainer& _container;
    uint64_t _lastSavedTimes = 0;  // the change counter at the last successful write
    std::atomic<bool> _autoSave{false};
    std::mutex _writeMutex;
    std::mutex _wakeMutex;
    std::condition_variable _wake;
    std::thread _worker;
};
