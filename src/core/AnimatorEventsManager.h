#pragma once
// Routes the ids announced by the AnimatorTriggerEvents of one animator to one callback per id.
//
//   AnimatorEventsManager events(animator);
//   events.Sub(AnimatorEventTriggerID::Shoot, [this] { Fire(); });
//   events.Sub(AnimatorEventTriggerID::FinishReload, [this] { _reloading = false; }, true);  // once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/AnimatorTriggerEvent.h"

class AnimatorEventsManager {
public:
    struct SubData {
        std::function<void()> CallBack;  // may be empty
        AnimatorEventTriggerID TriggerID = AnimatorEventTriggerID::StartMeleeAttack;
        bool AutoUnsub = false;  // remove the entry after its first call
    };

    // Listens to every AnimatorTriggerEvent attached to the animator's states.
    template <class AnimatorT>
    explicit AnimatorEventsManager(AnimatorT& animator)
        : AnimatorEventsManager(animator.template GetBehaviours<AnimatorTriggerEvent>()) {}
    // Listens to the given behaviours.
    explicit AnimatorEventsManager(const std::vector<AnimatorTriggerEvent*>& events);
    AnimatorEventsManager(const AnimatorEventsManager&) = delete;
    AnimatorEventsManager& operator=(const AnimatorEventsManager&) = delete;

    // Stores the callback of `triggerID`, replacing an earlier one.
    void Sub(AnimatorEventTriggerID triggerID, std::function<void()> callBack, bool autoUnsub = false);
    void UnSub(AnimatorEventTriggerID triggerID);
    void UnSubAll();
    bool HasSub(AnimatorEventTriggerID triggerID) const;

private:
    struct Entry {
        SubData data;
        uint64_t serial;  // tells a replaced entry from the one that was called
    };
    struct State {
        std::unordered_map<AnimatorEventTriggerID, Entry> table;
        uint64_t nextSerial = 0;
    };
    static void Receive(State& state, AnimatorEventTriggerID id);

    // Shared with the listeners, so a behaviour that outlives this manager calls nothing.
    std::shared_ptr<State> _subData = std::make_shared<State>();
};
