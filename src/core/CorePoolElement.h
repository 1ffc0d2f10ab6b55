#pragma once
// Base of pooled components (enemies, projectiles). The pool sets SourcePrefab after cloning; the
// notifications let an element reset itself. The pool never activates or deactivates an element.
#include "platform/Component.h"

struct Prefab;

class CorePoolElement : public Component {
public:
    // The template this element was cloned from; null for objects that did not come from the pool.
    const Prefab* SourcePrefab = nullptr;

    // Just cloned from its template (SourcePrefab is set right after).
    virtual void OnPoolSpawn() {}
    // Just taken out of its idle queue.
    virtual void OnPoolGet() {}
    // Being put back.
    virtual void OnPoolReturn() {}

private:
    friend class CorePool;
    bool _idleInPool = false;  // queued idle: a second return is refused
};
