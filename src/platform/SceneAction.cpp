/*
 * Replays recorded operations in the order they were added; targets are held as handles, so one
 * that is gone is skipped silently.
 */
#include "platform/SceneAction.h"

#include "platform/Log.h"

void SceneAction::AddSetActive(GameObject* target, bool active) { _ops.push_back({target, {}, active, {}}); }

void SceneAction::AddCall(Component* target, std::string operation) {
    _ops.push_back({{}, target, false, std::move(operation)});
}

void SceneAction::Invoke() const {
    for (const Op& op : _ops) {
        // An empty operation name marks a set-active entry.
        if (op.operation.empty()) {
            if (GameObject* go = op.object.Get()) go->SetActive(op.active);
        } else if (Component* c = op.component.Get()) {
            if (!c->InvokeOperation(op.operation))
                Log::Error("SceneAction: " + c->TypeName() + " has no operation '" + op.operation + "'");
        }
    }
}
