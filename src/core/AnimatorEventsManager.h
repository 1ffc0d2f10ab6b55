#pragma once
// Routes the ids announced by the AnimatorTriggerEvents of one animator to one callback per id.
//
//   AnimatorEventsManager events(*animator);
//   events.Sub(AnimatorEventTriggerID::Shoot, [this] { Fire(); });
//   events.Sub(AnimatorEventTriggerID::FinishReload, [this] { _reloading = false; }, true);  // once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/AnimatorTriggerEvent.h"
#include "platform/Handle.h"
#include "platform/animation/Animator.h"

class AnimatorEventsManager {
public:
    struct SubData {
        std::function<void()> CallBack;  // may be empty
        AnimatorEventTriggerID TriggerID = AnimatorEventTriggerID::StartMeleeAttack;
        bool AutoUnsub = false;  // remove the entry after its first call
    };

    // Listens to every AnimatorTriggerEvent attached to the animator's states.
    explicit AnimatorEventsManager(Animator& animator);
    // Listens to the given behaviours (which outlive the manager or are never announced again).
    explicit AnimatorEventsManager(const std::vector<AnimatorTriggerEvent*>& events);
    // Leaves the behaviours of its animator, if the animator still exists.
    ~AnimatorEventsManager();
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
    void Listen(const std::vector<AnimatorTriggerEvent*>& events);
    static void Receive(State& state, AnimatorEventTriggerID id);

    // Shared with the listeners, so a behaviour that outlives this manager calls nothing.
    std::shared_ptr<State> _subData = std::make_shared<State>();
    Handle<Animator> _animator;
    std::vector<std::pair<AnimatorTriggerEvent*, EventToken>> _listening;
};
