/*
 * Connects animator behaviours to a table with one callback per id. Each behaviour gets a listener
 * that holds the table weakly and passes the announced id to Receive, which looks up the entry,
 * calls it and drops it if it was meant for one call. Subscribing touches only the table, so
 * callbacks can change at any time without listening again.
 */
#include "core/AnimatorEventsManager.h"

#include <algorithm>

AnimatorEventsManager::AnimatorEventsManager(Animator& animator) : _animator(&animator) {
    Listen(animator.GetBehaviours<AnimatorTriggerEvent>());
}

// With no animator stored, the destructor returns early and leaves these listeners attached; they
// do nothing once the table is gone.
AnimatorEventsManager::AnimatorEventsManager(const std::vector<AnimatorTriggerEvent*>& events) { Listen(events); }

AnimatorEventsManager::~AnimatorEventsManager() {
    Animator* animator = _animator.Get();
    if (!animator) return;
    // Only behaviours the animator still holds: a new controller replaces them.
    const std::vector<AnimatorTriggerEvent*> current = animator->GetBehaviours<AnimatorTriggerEvent>();
    // Stored pointers may refer to behaviours that no longer exist, so each is compared by address
    // first and dereferenced only when found.
    for (const auto& [event, token] : _listening)
        if (std::find(current.begin(), current.end(), event) != current.end()) event->UnSub(token);
}

void AnimatorEventsManager::Listen(const std::vector<AnimatorTriggerEvent*>& events) {
    std::weak_ptr<State> state = _subData;
    for (AnimatorTriggerEvent* e : events) {
        if (!e) continue;
        const EventToken token = e->Sub([state](AnimatorEventTriggerID id) {
            // The lock keeps the table alive through the call, even if the callback destroys the
            // manager.
            if (auto s = state.lock()) Receive(*s, id);
        });
        _listening.emplace_back(e, token);
    }
}

void AnimatorEventsManager::Sub(AnimatorEventTriggerID triggerID, std::function<void()> callBack, bool autoUnsub) {
    _subData->table[triggerID] = Entry{SubData{std::move(callBack), triggerID, autoUnsub}, ++_subData->nextSerial};
}

void AnimatorEventsManager::UnSub(AnimatorEventTriggerID triggerID) { _subData->table.erase(triggerID); }

void AnimatorEventsManager::UnSubAll() { _subData->table.clear(); }

bool AnimatorEventsManager::HasSub(AnimatorEventTriggerID triggerID) const {
    return _subData->table.count(triggerID) != 0;
}

void AnimatorEventsManager::Receive(State& state, AnimatorEventTriggerID id) {
    auto it = state.table.find(id);
    if (it == state.table.end()) return;
    // Copied: the callback may subscribe or unsubscribe, which would invalidate the entry.
    const Entry called = it->second;
    if (called.data.CallBack) called.data.CallBack();
    if (!called.data.AutoUnsub) return;
    // Removes the entry that ran, not one the callback put in its place.
    auto again = state.table.find(id);
    // If entry 1 subscribes the same id again while running, the table holds serial 2, which
    // differs from 1 and stays. The id may also be gone already.
    if (again != state.table.end() && again->second.serial == called.serial) state.table.erase(again);
}
