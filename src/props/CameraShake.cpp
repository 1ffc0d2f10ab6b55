#include "props/CameraShake.h"

#include "platform/Scene.h"
#include "platform/camera/CameraRig.h"

void CameraShake::Play() {
    if (Scene* s = scene()) s->Module<CameraRig>().Shake(_strength, _seconds);
}

bool CameraShake::InvokeOperation(std::string_view operation) {
    if (operation != "Play") return false;
    Play();
    return true;
}
