#pragma once
// Which baked clip a body shows this frame, read from the object's animation player.
#include <string>

class GameObject;
struct BodyRig;

struct BodyPose {
    std::string clip;
    float normalizedTime = 0.f;
};

// The pose of the body on `object`: its animation player's current clip and time, or an idle loop
// (offset per object so a crowd does not move in lockstep) when it has none.
BodyPose BodyPoseOf(const GameObject& object, const BodyRig& rig, float time);
