#pragma once
// Plays baked clips of a body's rig and keeps the pose of every part for the renderer.
//   player->Play("Run");          // from the clip's default start, unless "Run" plays already
//   player->Play("Death", 0.f);   // from the first frame
//   player->Restart();            // the current clip from its first frame
// Each frame (LateUpdate) the time advances by deltaTime x speed; the pose is sampled when it is next
// read. When an Animator on the same object names clips, it drives the player instead (time from its
// state). Part i: world matrix = object world matrix x PartMatrix(i), colour PartColor(i), mesh
// rig()->parts[i].mesh. The renderer draws bodies from the rig's baked frames (clipIndex() and
// normalizedTime()), so a crowd nobody asks the pose of never samples it.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/animation/MeshBody.h"

class MeshAnimationPlayer : public Component {
public:
    // Scene data.
    std::string body;                  // content/animation/bodies/<body>.json
    std::string defaultAnimation;      // played at creation when set
    float speed = 1.f;

    void SetBody(std::shared_ptr<const MeshBody> body);
    const MeshBody* meshBody() const { return _body.get(); }
    const MeshRig* rig() const { return _body ? _body->rig.get() : nullptr; }

    // Plays the named clip from normalizedStartTime (0..1); -1 keeps the clip playing if it is the
    // current one, else starts it at the clip's own default start. An unknown name logs a warning once
    // and changes nothing.
    void Play(const std::string& animationName, float normalizedStartTime = -1.f);
    void Restart();
    const std::string& currentAnimation() const { return _current; }
    // Index of the current clip in rig()->clips; -1 shows the rest pose.
    int clipIndex() const { return _clip; }
    // Playback position in loops of the current clip (grows past 1 for clips that do not loop).
    float normalizedTime() const { return _normalizedTime; }
    // A clip that does not loop has reached its end.
    bool isFinished() const;

    // Used by an Animator: show the clip at this normalised time; the player stops advancing on its own.
    void ShowClipAt(const std::string& clipName, float normalizedTime);

    // Moves the time on (what LateUpdate does); the pose follows when read.
    void Advance(float dt);
    void Sample();

    const std::vector<PartPose>& pose() const;
    int partCount() const { return static_cast<int>(_pose.size()); }
    // Object-space matrix of part i's mesh, the body's scale included.
    Mat4 PartMatrix(int part) const;
    Vec4 PartColor(int part) const;

    void Awake() override;
    void LateUpdate() override;

private:
    int Find(const std::string& name);
    void Resample() const;

    std::shared_ptr<const MeshBody> _body;
    std::string _current;
    int _clip = -1;
    float _normalizedTime = 0.f;
    bool _driven = false;
    mutable std::vector<PartPose> _pose;  // sized to the rig's parts; sampled lazily
    mutable bool _poseStale = false;
    std::set<std::string> _warned;
};
