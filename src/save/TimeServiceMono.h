#pragma once
// Scene component that ticks a TimeService every frame with the frame's delta time.
#include "platform/Component.h"
#include "save/TimeService.h"

class TimeServiceMono : public Component {
public:
    void Update() override;
    void Register(Framework::IUpdater* obj) { _timeService.Register(obj); }
    void UnRegister(Framework::IUpdater* obj) { _timeService.UnRegister(obj); }
    TimeService& Service() { return _timeService; }

private:
    TimeService _timeService;
};
