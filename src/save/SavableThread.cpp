#include "save/SavableThread.h"

#include "platform/Log.h"
#include "save/DataSourceFormat.h"

SavableThread::SavableThread(IFileInterface& file, SavableContext context, const ISavableContainer& container)
    : _file(file), _context(std::move(context)), _container(container) {}

// The container may be half destroyed by now: only stop, never write.
SavableThread::~SavableThread() { Stop(); }

void SavableThread::ReadFile(DataSource& dataSource) {
    const std::vector<uint8_t> bytes = _file.ReadBytes(_context.SourceFilePath);
    DataSourceFormat::Read(bytes, dataSource);
}

void SavableThread::StartAutoSave() {
    if (_autoSave) {
        Log::Warning("Thread is already started");
        return;
    }
    if (_worker.joinable()) _worker.join();  // a worker stopped by Dispose may still be finishing its pass
    _autoSave = true;
    _worker = std::thread([this] { AutoSaveLoop(); });
}

bool SavableThread::WriteFile() {
    // One write at a time, copy included: a copy taken earlier can never replace a later one.
    std::lock_guard lock(_writeMutex);
    return _file.WriteBytes(_context.SourceFilePath, DataSourceFormat::Write(_container.GetDataSource()));
}

void SavableThread::Stop() {
    {
        std::lock_guard lock(_wakeMutex);
        _autoSave = false;
    }
    _wake.notify_all();
    if (_worker.joinable()) _worker.join();
}

void SavableThread::Dispose() {
    Stop();
    // The changes of the last pass are not lost: whatever the worker had not written yet is written now.
    if (_container.SavedTimes() > _lastSavedTimes) {
        if (WriteFile()) _lastSavedTimes = _container.SavedTimes();
        else Log::Error("savable: cannot write " + _context.SourceFilePath + " while closing; its last changes are lost");
    }
}

void SavableThread::AutoSaveLoop() {
    bool failing = false;
    while (_autoSave) {
        const uint64_t savedTimes = _container.SavedTimes();
        if (savedTimes > _lastSavedTimes) {
            if (WriteFile()) {
                _lastSavedTimes = savedTimes;
                failing = false;
            } else {
                _lastSavedTimes = 0;  // retried on the next pass
                // Once per run of failures, so a full disk does not flood the log every 100 ms.
                if (!failing) Log::Error("savable: cannot write " + _context.SourceFilePath + "; retrying every 100 ms");
                failing = true;
            }
        }
        std::unique_lock lock(_wakeMutex);
        _wake.wait_for(lock, std::chrono::milliseconds(PassMilliseconds), [this] { return !_autoSave; });
    }
}
