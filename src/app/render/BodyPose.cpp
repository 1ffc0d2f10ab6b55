/*
 * Gives a body the rig's first clip, at the time in cycles plus a phase below 1 hashed from the
 * object's address.
 */
#include "app/render/BodyPose.h"

#include <cstdint>
#include <functional>

#include "app/render/BodyRig.h"
#include "platform/GameObject.h"

BodyPose BodyPoseOf(const GameObject& object, const BodyRig& rig, float time) {
    const BodyClip& idle = rig.clips.front();
    const auto h = static_cast<uint32_t>(std::hash<const void*>{}(&object));
    const float offset = static_cast<float>(h % 1000u) / 1000.f;
    return {idle.name, time / idle.length + offset};
}
