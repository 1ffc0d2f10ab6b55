/*
 * Keeps a clip index and a normalised time for one body and derives part poses from them. Play and
 * ShowClipAt choose the clip, and _driven records which of the two is in charge of time.
 * LateUpdate moves the time and marks the pose stale, and pose() samples it on the next read.
 */
#include "platform/animation/MeshAnimationPlayer.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

void MeshAnimationPlayer::Awake() {
    if (!_body && !body.empty()) SetBody(MeshBody::Load(body));
    // A clip chosen before Awake is kept.
    if (!defaultAnimation.empty() && _clip < 0) Play(defaultAnimation);
}

void MeshAnimationPlayer::SetBody(std::shared_ptr<const MeshBody> b) {
    _body = std::move(b);
    // Clip indices belong to a rig, so the old one is dropped; sampling at once also gives _pose
    // the new rig's size, which partCount() reports.
    _clip = -1;
    _current.clear();
    _normalizedTime = 0.f;
    Sample();
}

int MeshAnimationPlayer::Find(const std::string& name) {
    const MeshRig* r = rig();
    const int clip = r ? r->FindClip(name) : -1;
    if (clip < 0 && _warned.insert(name).second)
        Log::Warning("MeshAnimationPlayer on " + gameObject()->name() + ": no clip '" + name + "' in body '" +
                     (_body ? _body->name : std::string("(none)")) + "'");
    return clip;
}

void MeshAnimationPlayer::Play(const std::string& name, float start) {
    const int clip = Find(name);
    if (clip < 0) return;
    // Cleared before the early return, so Play takes time back from an Animator even when the clip
    // is already current.
    _driven = false;
    if (start < 0.f && clip == _clip) return;
    _clip = clip;
    _current = name;
    _normalizedTime = start < 0.f ? rig()->clips[clip].startTime : start;
    Sample();
}

void MeshAnimationPlayer::Restart() {
    _normalizedTime = 0.f;
    Sample();
}

bool MeshAnimationPlayer::isFinished() const {
    const MeshRig* r = rig();
    return r && _clip >= 0 && !r->clips[_clip].loop && _normalizedTime >= 1.f;
}

void MeshAnimationPlayer::ShowClipAt(const std::string& name, float normalizedTime) {
    if (name != _current) {
        const int clip = Find(name);
        if (clip < 0) return;
        _clip = clip;
        _current = name;
    }
    _driven = true;
    _normalizedTime = normalizedTime;
    Sample();
}

void MeshAnimationPlayer::Advance(float dt) {
    const MeshRig* r = rig();
    if (!r) return;
    // With speed 2 and a clip of 0.8 s, a dt of 0.1 adds 0.25 loops. A driven player leaves the
    // time to ShowClipAt.
    if (!_driven && _clip >= 0) _normalizedTime += dt * speed / r->clips[_clip].length;
    _poseStale = true;
}

void MeshAnimationPlayer::Sample() { Resample(); }

void MeshAnimationPlayer::Resample() const {
    _poseStale = false;
    if (const MeshRig* r = rig()) r->Sample(_clip, _normalizedTime, _pose);
    else _pose.clear();
}

const std::vector<PartPose>& MeshAnimationPlayer::pose() const {
    if (_poseStale) Resample();
    return _pose;
}

void MeshAnimationPlayer::LateUpdate() { Advance(Time::deltaTime()); }

Mat4 MeshAnimationPlayer::PartMatrix(int part) const {
    if (part < 0 || part >= partCount()) return Mat4(1.f);
    const Mat4 m = rig()->PartMatrix(part, pose()[part]);
    // Scaling is applied after the part's matrix, so the offsets between parts grow along with the
    // meshes.
    return _body->scale == 1.f ? m : glm::scale(Mat4(1.f), Vec3(_body->scale)) * m;
}

Vec4 MeshAnimationPlayer::PartColor(int part) const {
    if (!_body || part < 0 || part >= static_cast<int>(_body->partColors.size())) return Vec4(1.f);
    return _body->partColors[part];
}
