/*
 * Every late update, switches chunks on or off by comparing their z span with the camera's window.
 */
#include "props/SceneryChunks.h"

#include "platform/GameObject.h"
#include "platform/camera/Camera.h"

void SceneryChunks::LateUpdate() {
    if (const Camera* camera = Camera::main()) ShowAround(camera->transform().position().z);
}

void SceneryChunks::ShowAround(float cameraZ) {
    for (size_t i = 0; i < _chunks.size(); ++i) {
        const float start = _firstZ + static_cast<float>(i) * _chunkLength;
        // With the defaults and the camera at z 100 the window is 90 to 270, so chunks 2 (80 to
        // 120) to 6 show.
        const bool near = start + _chunkLength >= cameraZ - _behind && start <= cameraZ + _ahead;
        if (_chunks[i]->activeSelf() != near) _chunks[i]->SetActive(near);
    }
}
