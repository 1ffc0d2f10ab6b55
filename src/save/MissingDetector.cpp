/*
 * Measures the gap between two ticks through one stored long, which OnUpdate reads, compares with
 * the clock and then overwrites. Handlers are plain pointers, called in the order they registered.
 */
#include "save/MissingDetector.h"

#include <algorithm>

MissingDetector::MissingDetector(SavableAPI& savableApi, TimeService& timeService, uint16_t saveId, Clock clock)
    : _savableApi(savableApi), _timeService(timeService), _id(saveId), _clock(std::move(clock)) {
    _timeService.Register(this);
}

MissingDetector::~MissingDetector() { _timeService.UnRegister(this); }

void MissingDetector::Register(IMissingHandler* handler) { _list.push_back(handler); }

void MissingDetector::UnRegister(IMissingHandler* handler) {
    if (auto it = std::find(_list.begin(), _list.end(), handler); it != _list.end()) _list.erase(it);
}

void MissingDetector::OnUpdate(float /*deltaTime*/) {
    const DateTime now = _clock();
    // With no stored moment the default is `now`, so the first tick sees a gap of 0 and tells
    // nobody.
    const int64_t stored = _savableApi.GetLong(_id, now.Ticks);
    const double secondsMissing = static_cast<double>(now.Ticks - stored) / static_cast<double>(DateTime::TicksPerSecond);
    // A clock set back gives a negative gap, which is not reported.
    if (secondsMissing > 1.0)
        for (size_t i = 0; i < _list.size(); ++i) _list[i]->OnMissing(secondsMissing);
    _savableApi.SaveLong(_id, now.Ticks);
}
