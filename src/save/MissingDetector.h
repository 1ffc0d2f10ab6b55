#pragma once
// Reports absences: on every tick it compares the local clock with the moment stored at the last
// tick (kept in a SavableAPI long entry, so it survives app restarts) and tells its handlers of
// any gap longer than one second.
#include <cstdint>
#include <functional>
#include <vector>

#include "save/DateTime.h"
#include "save/IUpdater.h"
#include "save/IMissingHandler.h"
#include "save/SavableAPI.h"
#include "save/TimeService.h"

class MissingDetector : public Framework::IUpdater {
public:
    using Clock = std::function<DateTime()>;

    // Registers itself with `timeService`, which must outlive it. `clock` defaults to the local clock.
    MissingDetector(SavableAPI& savableApi, TimeService& timeService, uint16_t saveId, Clock clock = DateTime::Now);
    ~MissingDetector() override;
    MissingDetector(const MissingDetector&) = delete;
    MissingDetector& operator=(const MissingDetector&) = delete;

    void Register(IMissingHandler* handler);
    void UnRegister(IMissingHandler* handler);
    void OnUpdate(float deltaTime) override;

private:
    SavableAPI& _savableApi;
    TimeService& _timeService;
    uint16_t _id;
    std::vector<IMissingHandler*> _list;
    Clock _clock;
};
