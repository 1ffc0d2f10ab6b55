#pragma once
// A list of framework tickers, called once per frame in registration order.
#include <vector>

#include "save/IUpdater.h"

class TimeService {
public:
    // Appends (no duplicate check).
    void Register(Framework::IUpdater* obj);
    // Removes the first occurrence.
    void UnRegister(Framework::IUpdater* obj);
    // Ticks each entry by position while the position is below the current count: an entry removed
    // during the walk makes the next one skipped, an entry added during it is ticked in the same walk.
    void UpdateFromMono(float deltaTime);
    const std::vector<Framework::IUpdater*>& List() const { return _list; }

private:
    std::vector<Framework::IUpdater*> _list;
};
