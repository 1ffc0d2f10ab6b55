#pragma once
// Scene-wide component search: the scene's roots in order, each with its active children in
// hierarchy order.
#include <vector>

#include "platform/Engine.h"
#include "platform/Scene.h"

class SceneObjectUtils {
public:
    template <class T>
    static std::vector<T*> Find(const Scene& scene) {
        return scene.FindAll<T>(false);
    }
    // Over the active scene; empty when there is none.
    template <class T>
    static std::vector<T*> Find() {
        Engine* engine = Engine::Current();
        return engine && engine->scene() ? Find<T>(*engine->scene()) : std::vector<T*>{};
    }
};
