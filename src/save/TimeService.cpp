/*
 * Keeps tickers in a plain vector and walks it by index, so OnUpdate may change the list without
 * invalidating an iterator.
 */
#include "save/TimeService.h"

#include <algorithm>

void TimeService::Register(Framework::IUpdater* obj) { _list.push_back(obj); }

void TimeService::UnRegister(Framework::IUpdater* obj) {
    if (auto it = std::find(_list.begin(), _list.end(), obj); it != _list.end()) _list.erase(it);
}

void TimeService::UpdateFromMono(float deltaTime) {
    for (size_t i = 0; i < _list.size(); ++i) _list[i]->OnUpdate(deltaTime);
}
