/*
 * Turns a rig's JSON into parts, a rest pose and clips baked to evenly spaced frames, and blends
 * those frames on request. Parse depends on its order: ReadParts comes first because keys name
 * parts, then Compose makes the rest pose, then ReadClips sends each clip through ReadKeys and
 * Bake. Bake evaluates the keys in local space and stores model-space poses, so Sample needs no
 * walk up the hierarchy. An issue found on the way makes Parse return null.
 */
#include "platform/animation/MeshRig.h"

#include <cmath>
#include <optional>

#include "platform/animation/AnimationContentCache.h"
#include "platform/content/ContentNode.h"
#include "platform/content/ContentText.h"

int MeshRig::FindClip(const std::string& clipName) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == clipName) return static_cast<int>(i);
    return -1;
}

int MeshRig::FindPart(const std::string& partName) const {
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].name == partName) return static_cast<int>(i);
    return -1;
}

void MeshRig::Sample(int clip, float t, std::vector<PartPose>& out) const {
    out.resize(parts.size());
    Sample(clip, t, out.data());
}

// The buffer must hold one pose per part. A clip index out of range, such as the -1 FindClip
// returns for an unknown name, gives the rest pose.
void MeshRig::Sample(int clip, float t, PartPose* out) const {
    const size_t n = parts.size();
    if (clip < 0 || clip >= static_cast<int>(clips.size())) {
        for (size_t i = 0; i < n; ++i) out[i] = restPose[i];
        return;
    }
    const BakedClip& c = clips[clip];
    const FrameBlend blend = BlendAt(clip, t);
    const float a = blend.weight;
    const PartPose* p0 = &c.frames[static_cast<size_t>(blend.from) * n];
    const PartPose* p1 = &c.frames[static_cast<size_t>(blend.to) * n];
    for (size_t i = 0; i < n; ++i) {
        out[i].position = p0[i].position + (p1[i].position - p0[i].position) * a;
        Quat q1 = p1[i].rotation;
        // q and -q are the same rotation; flipping the sign on a negative dot product makes the
        // blend take the short way round.
        if (glm::dot(p0[i].rotation, q1) < 0.f) q1 = -q1;
        // Baked frames are close together: a normalised lerp is as good as a slerp here.
        out[i].rotation = glm::normalize(Quat(p0[i].rotation.w + (q1.w - p0[i].rotation.w) * a,
                                              p0[i].rotation.x + (q1.x - p0[i].rotation.x) * a,
                                              p0[i].rotation.y + (q1.y - p0[i].rotation.y) * a,
                                              p0[i].rotation.z + (q1.z - p0[i].rotation.z) * a));
    }
}

FrameBlend MeshRig::BlendAt(int clip, float t) const {
    const BakedClip& c = clips[clip];
    // Looping keeps the fraction, so 2.25 and -0.75 both show 0.25. Exactly 1 wraps to the first
    // frame, while a clip that does not loop holds its last.
    if (c.loop) t -= std::floor(t);
    else t = std::clamp(t, 0.f, 1.f);
    // 16 frames have 15 gaps: t = 0.5 gives f = 7.5, which blends frames 7 and 8 by 0.5. The last
    // frame is not blended into the first, so a smooth loop needs matching poses at both ends.
    const float f = t * static_cast<float>(c.frameCount - 1);
    const int i0 = std::min(static_cast<int>(f), c.frameCount - 1);
    return {i0, std::min(i0 + 1, c.frameCount - 1), f - static_cast<float>(i0)};
}

Mat4 MeshRig::PartMatrix(int part, const PartPose& pose) const {
    const RigPart& p = parts[part];
    // The factors act on the mesh from right to left: size, offset, rotation, position. Size
    // therefore does not stretch the offset, and the offset turns with the joint.
    Mat4 m = glm::translate(Mat4(1.f), pose.position) * glm::mat4_cast(pose.rotation);
    m = glm::translate(m, p.offset);
    return glm::scale(m, p.size);
}

namespace {
// A part's animated local channel: keyed times with optional position and rotation.
struct Track {
    std::vector<float> posTimes, rotTimes;
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
};

template <class T, class Mix>
T Evaluate(const std::vector<float>& times, const std::vector<T>& values, float t, T rest, Mix mix) {
    // A channel without keys keeps the rest value; outside the keyed range the nearest key holds.
    if (times.empty()) return rest;
    if (t <= times.front()) return values.front();
    if (t >= times.back()) return values.back();
    // The returns above leave t between the first and last time, so the search ends inside the
    // array. With keys at 0.2 and 0.6, t = 0.3 gives a = 0.25. Two keys at one time make a jump
    // just after it.
    size_t i = 1;
    while (times[i] < t) ++i;
    const float span = times[i] - times[i - 1];
    const float a = span > 0.f ? (t - times[i - 1]) / span : 0.f;
    return mix(values[i - 1], values[i], a);
}

// The rig's local poses (each part relative to its parent) composed into model space.
void Compose(const MeshRig& rig, const std::vector<Vec3>& localPos, const std::vector<Quat>& localRot, PartPose* out) {
    // One pass is enough: a parent's index is lower than its child's, so out[parent] is already in
    // model space. A child at (0, 0.5, 0) under an unturned joint at (0, 1, 0) lands at (0, 1.5,
    // 0).
    for (size_t i = 0; i < rig.parts.size(); ++i) {
        const int parent = rig.parts[i].parent;
        if (parent < 0) {
            out[i] = {localPos[i], localRot[i]};
        } else {
            out[i].position = out[parent].position + out[parent].rotation * localPos[i];
            out[i].rotation = glm::normalize(out[parent].rotation * localRot[i]);
        }
    }
}

// Elements of an array that are objects with a string "name"; others are reported.
std::vector<ContentNode> Named(const ContentNode& list) {
    std::vector<ContentNode> out;
    for (const ContentNode& e : list.Elements()) {
        if (e.json()->is_object() && e["name"].Exists() && e["name"].json()->is_string()) out.push_back(e);
        else e.Fail("expected an object with a \"name\"");
    }
    return out;
}

void ReadParts(const ContentNode& list, MeshRig& rig) {
    if (!list.Exists() || !list.json()->is_array() || list.json()->empty()) {
        list.Fail("expected a non-empty array of parts");
        return;
    }
    for (const ContentNode& jp : Named(list)) {
        RigPart p;
        p.name = jp["name"].String();
        if (rig.FindPart(p.name) >= 0) jp["name"].Fail("expected a new name; the part '" + p.name + "' is already there");
        const std::string parent = jp["parent"].String();
        if (!parent.empty()) {
            // The search sees just the parts read so far, which enforces the parent-before-child
            // order Compose relies on. A failed lookup leaves -1, so the part counts as a root
            // while further errors are gathered.
            p.parent = rig.FindPart(parent);
            if (p.parent < 0) jp["parent"].Fail("expected an earlier part; there is no '" + parent + "' before it");
        }
        static const std::initializer_list<std::string_view> Meshes = {"Box", "Sphere", "Capsule", "Cylinder"};
        p.mesh = std::string(*(Meshes.begin() + jp["mesh"].Choice(Meshes, 0)));
        p.size = jp["size"].Vector3(p.size);
        p.offset = jp["offset"].Vector3(p.offset);
        p.restPosition = jp["position"].Vector3(p.restPosition);
        if (jp["rotation"].Exists()) p.restRotation = Math::Euler(jp["rotation"].Vector3(Vec3(0.f)));
        p.role = jp["role"].String();
        // A part with an issue is added all the same, so later parts and keys that name it still
        // resolve and raise no errors of their own.
        rig.parts.push_back(p);
    }
}

// A clip's keys as one track per part, checked for order and part names.
std::vector<Track> ReadKeys(const ContentNode& keys, const MeshRig& rig, float length) {
    std::vector<Track> tracks(rig.parts.size());
    float lastTime = -1.f;
    for (const ContentNode& jk : keys.Elements()) {
        if (!jk.json()->is_object() || !jk["time"].Exists() || !jk["time"].json()->is_number()) {
            jk.Fail("expected an object with a \"time\"");
            continue;
        }
        const float t = jk["time"].Number(0.f);
        // Evaluate's search needs this order. Equal times pass, and the small margin accepts a
        // last key that rounding puts just past the end.
        if (t < lastTime || t < 0.f || t > length + 1e-4f) jk["time"].Fail("expected times in order within the clip length");
        lastTime = t;
        for (const auto& [name, jpart] : jk["parts"].Members()) {
            const int part = rig.FindPart(name);
            if (part < 0) {
                jpart.Fail("expected a part of the rig; there is no '" + name + "'");
                continue;
            }
            if (jpart["position"].Exists()) {
                tracks[part].posTimes.push_back(t);
                tracks[part].positions.push_back(jpart["position"].Vector3(Vec3(0.f)));
            }
            if (jpart["rotation"].Exists()) {
                tracks[part].rotTimes.push_back(t);
                tracks[part].rotations.push_back(Math::Euler(jpart["rotation"].Vector3(Vec3(0.f))));
            }
        }
    }
    return tracks;
}

void Bake(const MeshRig& rig, const std::vector<Track>& tracks, BakedClip& clip) {
    const size_t n = rig.parts.size();
    // A clip of 0.5 s gives 15 steps and 16 frames, the extra one for the pose at the very end.
    // The minimum of two keeps the divisor frameCount - 1 above zero.
    clip.frameCount = std::max(2, static_cast<int>(std::ceil(clip.length * MeshRig::kBakeRate)) + 1);
    clip.frames.resize(static_cast<size_t>(clip.frameCount) * n);
    std::vector<Vec3> lp(n);
    std::vector<Quat> lr(n);
    for (int f = 0; f < clip.frameCount; ++f) {
        // Frames are spread over the exact length, so the last one falls on its end: 1.01 s gives
        // 31 steps, each slightly shorter than 1/30 s.
        const float t = clip.length * static_cast<float>(f) / static_cast<float>(clip.frameCount - 1);
        for (size_t i = 0; i < n; ++i) {
            lp[i] = Evaluate(tracks[i].posTimes, tracks[i].positions, t, rig.parts[i].restPosition,
                             [](Vec3 a, Vec3 b, float x) { return a + (b - a) * x; });
            lr[i] = Evaluate(tracks[i].rotTimes, tracks[i].rotations, t, rig.parts[i].restRotation,
                             [](Quat a, Quat b, float x) { return glm::slerp(a, b, x); });
        }
        Compose(rig, lp, lr, &clip.frames[static_cast<size_t>(f) * n]);
    }
}

void ReadClips(const ContentNode& list, MeshRig& rig) {
    for (const ContentNode& jc : Named(list)) {
        BakedClip clip;
        clip.name = jc["name"].String();
        if (rig.FindClip(clip.name) >= 0) jc["name"].Fail("expected a new name; the clip '" + clip.name + "' is already there");
        clip.length = jc["length"].Number(0.f);
        if (clip.length <= 0.f) {
            jc["length"].Fail("expected a length above 0 seconds");
            continue;
        }
        clip.loop = jc["loop"].Bool(false);
        clip.startTime = jc["startTime"].Number(0.f);
        Bake(rig, ReadKeys(jc["keys"], rig, clip.length), clip);
        rig.clips.push_back(std::move(clip));
    }
}
}  // namespace

std::shared_ptr<const MeshRig> MeshRig::ParseText(const std::string& text, const std::string& file, ContentIssues& issues) {
    const std::optional<nlohmann::json> json = ContentText::Parse(text, file, issues);
    return json ? Parse(*json, file, issues) : nullptr;
}

std::shared_ptr<const MeshRig> MeshRig::Parse(const nlohmann::json& json, const std::string& file, ContentIssues& issues) {
    const size_t before = issues.Count();
    const ContentNode root(&json, file, "", &issues);
    if (!root.ExpectObject()) return nullptr;
    auto rig = std::make_shared<MeshRig>();
    rig->name = root["name"].String(file);
    ReadParts(root["parts"], *rig);
    // Clips bake poses per part: without a part there is nothing to bake into.
    if (rig->parts.empty()) {
        // Adds the error only if ReadParts reported nothing, so one problem is not listed twice.
        if (issues.Count() == before) root["parts"].Fail("expected a non-empty array of parts");
        return nullptr;
    }
    std::vector<Vec3> restPos;
    std::vector<Quat> restRot;
    for (const RigPart& p : rig->parts) {
        restPos.push_back(p.restPosition);
        restRot.push_back(p.restRotation);
    }
    rig->restPose.resize(rig->parts.size());
    Compose(*rig, restPos, restRot, rig->restPose.data());
    ReadClips(root["clips"], *rig);
    if (issues.Count() != before) return nullptr;
    return rig;
}

std::shared_ptr<const MeshRig> MeshRig::Load(const std::string& rigName) {
    return LoadAnimationContent<MeshRig>("rigs", rigName);
}
