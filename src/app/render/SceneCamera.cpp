#include "app/render/SceneCamera.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace SceneCamera {
CameraView ViewOf(const Scene* scene, int width, int height) {
    const GameObject* main = nullptr;
    if (scene)
        scene->ForEachObject([&](GameObject& go) {
            if (!main && go.activeInHierarchy() && go.CompareTag("MainCamera")) main = &go;
        });
    if (!main) return CameraView::LookAt({0, 12, -14}, {0, 0, 4}, DefaultFieldOfView, width, height);
    const Transform& t = main->transform();
    return CameraView::LookAt(t.position(), t.position() + t.forward(), DefaultFieldOfView, width, height);
}
}  // namespace SceneCamera
