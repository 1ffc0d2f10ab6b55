#pragma once
// A low-poly rig: a hierarchy of rigid parts (boxes, spheres, capsules) and keyframed clips, baked at
// load into per-frame part poses so that any number of players share one set and pay only for sampling.
//
// content/animation/rigs/<rig>.json:
//   {"parts": [{"name": "Hips", "parent": "", "mesh": "Box", "size": [0.34, 0.2, 0.2],
//               "position": [0, 0.95, 0], "rotation": [0, 0, 0], "offset": [0, 0, 0], "role": "pants"}, ...],
//    "clips": [{"name": "Run", "length": 0.7, "loop": true, "startTime": 0,
//               "keys": [{"time": 0, "parts": {"LegL": {"rotation": [35, 0, 0]},
//                                              "Hips": {"position": [0, 0.98, 0]}}}, ...]}]}
// position / rotation (Euler degrees) are the part's rest pose relative to its parent's joint; keys
// replace them for the parts they name, times in seconds, linear between keys (rotations slerped).
// The part's mesh sits at `offset` from its joint, scaled to `size`. `role` names the colour slot that
// a body (content/animation/bodies/<body>.json) fills.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/content/ContentIssues.h"

// One part's pose in the object's local space (the rig's model space).
struct PartPose {
    Vec3 position{0.f};
    Quat rotation = Math::Identity();
};

struct RigPart {
    std::string name;
    int parent = -1;  // index of an earlier part, or -1
    std::string mesh = "Box";  // Box, Sphere, Capsule, Cylinder
    Vec3 size{0.1f};
    Vec3 offset{0.f};
    Vec3 restPosition{0.f};
    Quat restRotation = Math::Identity();
    std::string role;
};

struct BakedClip {
    std::string name;
    float length = 1.f;
    bool loop = false;
    float startTime = 0.f;  // normalised start used when a play request passes -1
    int frameCount = 0;
    std::vector<PartPose> frames;  // frameCount x part count, frame-major
};

// The two baked frames a clip shows at some time, and how far it is from the first to the second.
struct FrameBlend {
    int from = 0;
    int to = 0;
    float weight = 0.f;  // 0: frame `from`, 1: frame `to`
};

class MeshRig {
public:
    static constexpr float kBakeRate = 30.f;  // baked frames per second

    std::string name;
    std::vector<RigPart> parts;
    std::vector<BakedClip> clips;
    std::vector<PartPose> restPose;  // model space

    int FindClip(const std::string& clipName) const;
    int FindPart(const std::string& partName) const;
    // Samples a clip at a normalised time (wrapped when the clip loops, else clamped) into `out`
    // (resized to the part count), blending the two nearest baked frames.
    void Sample(int clip, float normalizedTime, std::vector<PartPose>& out) const;
    void Sample(int clip, float normalizedTime, PartPose* out) const;
    // The baked frames Sample blends for a clip (a valid index) at a normalised time.
    FrameBlend BlendAt(int clip, float normalizedTime) const;
    // Object-space matrix of a part's mesh for a pose (joint pose x mesh offset x size).
    Mat4 PartMatrix(int part, const PartPose& pose) const;

    // Parses and bakes. Every problem goes to `issues`; null if there was any.
    static std::shared_ptr<const MeshRig> ParseText(const std::string& text, const std::string& file, ContentIssues& issues);
    static std::shared_ptr<const MeshRig> Parse(const nlohmann::json& json, const std::string& file, ContentIssues& issues);
    // The content's animation/rigs/<name>.json, loaded once and shared; null (errors logged) when broken.
    static std::shared_ptr<const MeshRig> Load(const std::string& name);
};
