#include "platform/animation/MeshRig.h"

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Log.h"
#include "platform/animation/AnimationContentCache.h"

using nlohmann::json;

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
    if (c.loop) t -= std::floor(t);
    else t = std::clamp(t, 0.f, 1.f);
    const float f = t * static_cast<float>(c.frameCount - 1);
    const int i0 = std::min(static_cast<int>(f), c.frameCount - 1);
    return {i0, std::min(i0 + 1, c.frameCount - 1), f - static_cast<float>(i0)};
}

Mat4 MeshRig::PartMatrix(int part, const PartPose& pose) const {
    const RigPart& p = parts[part];
    Mat4 m = glm::translate(Mat4(1.f), pose.position) * glm::mat4_cast(pose.rotation);
    m = glm::translate(m, p.offset);
    return glm::scale(m, p.size);
}

namespace {
struct Reader {
    const std::string& file;
    std::vector<std::string>& errors;
    void Error(const std::string& path, const std::string& what) { errors.push_back(file + ": " + path + ": " + what); }
    bool Vec(const json& obj, const char* key, const std::string& path, Vec3& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return false;
        if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() || !(*it)[2].is_number()) {
            Error(path + "/" + key, "expected [x, y, z]");
            return false;
        }
        out = Vec3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
        return true;
    }
};

// A part's animated local channel: keyed times with optional position and rotation.
struct Track {
    std::vector<float> posTimes, rotTimes;
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
};

template <class T, class Mix>
T Evaluate(const std::vector<float>& times, const std::vector<T>& values, float t, T rest, Mix mix) {
    if (times.empty()) return rest;
    if (t <= times.front()) return values.front();
    if (t >= times.back()) return values.back();
    size_t i = 1;
    while (times[i] < t) ++i;
    const float span = times[i] - times[i - 1];
    const float a = span > 0.f ? (t - times[i - 1]) / span : 0.f;
    return mix(values[i - 1], values[i], a);
}
}  // namespace

namespace {
std::shared_ptr<const MeshRig> ParseRig(const std::string& text, const std::string& file, std::vector<std::string>& errors) {
    const size_t before = errors.size();
    Reader r{file, errors};
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        r.Error("/", e.what());
        return nullptr;
    }
    if (!root.is_object() || !root.contains("parts") || !root["parts"].is_array() || root["parts"].empty()) {
        r.Error("/parts", "expected a non-empty array of parts");
        return nullptr;
    }
    auto rig = std::make_shared<MeshRig>();
    rig->name = root.value("name", file);
    static const char* kMeshes[] = {"Box", "Sphere", "Capsule", "Cylinder"};
    const json& parts = root["parts"];
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string path = "/parts/" + std::to_string(i);
        const json& jp = parts[i];
        if (!jp.is_object() || !jp.contains("name") || !jp["name"].is_string()) {
            r.Error(path, "expected an object with a \"name\"");
            continue;
        }
        RigPart p;
        p.name = jp["name"].get<std::string>();
        if (rig->FindPart(p.name) >= 0) r.Error(path + "/name", "duplicate part '" + p.name + "'");
        const std::string parent = jp.value("parent", "");
        if (!parent.empty()) {
            p.parent = rig->FindPart(parent);
            if (p.parent < 0) r.Error(path + "/parent", "no earlier part named '" + parent + "'");
        }
        p.mesh = jp.value("mesh", "Box");
        if (std::find(std::begin(kMeshes), std::end(kMeshes), p.mesh) == std::end(kMeshes))
            r.Error(path + "/mesh", "expected Box, Sphere, Capsule or Cylinder");
        r.Vec(jp, "size", path, p.size);
        r.Vec(jp, "offset", path, p.offset);
        r.Vec(jp, "position", path, p.restPosition);
        Vec3 euler(0.f);
        if (r.Vec(jp, "rotation", path, euler)) p.restRotation = Math::Euler(euler);
        p.role = jp.value("role", "");
        rig->parts.push_back(p);
    }
    const size_t n = rig->parts.size();

    auto compose = [&](const std::vector<Vec3>& localPos, const std::vector<Quat>& localRot, PartPose* out) {
        for (size_t i = 0; i < n; ++i) {
            const int parent = rig->parts[i].parent;
            if (parent < 0) {
                out[i].position = localPos[i];
                out[i].rotation = localRot[i];
            } else {
                out[i].position = out[parent].position + out[parent].rotation * localPos[i];
                out[i].rotation = glm::normalize(out[parent].rotation * localRot[i]);
            }
        }
    };
    std::vector<Vec3> restPos(n);
    std::vector<Quat> restRot(n);
    for (size_t i = 0; i < n; ++i) {
        restPos[i] = rig->parts[i].restPosition;
        restRot[i] = rig->parts[i].restRotation;
    }
    rig->restPose.resize(n);
    compose(restPos, restRot, rig->restPose.data());

    const json clips = root.value("clips", json::array());
    if (!clips.is_array()) r.Error("/clips", "expected an array");
    for (size_t ci = 0; clips.is_array() && ci < clips.size(); ++ci) {
        const std::string path = "/clips/" + std::to_string(ci);
        const json& jc = clips[ci];
        if (!jc.is_object() || !jc.contains("name") || !jc["name"].is_string()) {
            r.Error(path, "expected an object with a \"name\"");
            continue;
        }
        BakedClip clip;
        clip.name = jc["name"].get<std::string>();
        if (rig->FindClip(clip.name) >= 0) r.Error(path + "/name", "duplicate clip '" + clip.name + "'");
        const json& len = jc.contains("length") ? jc["length"] : json();
        if (!len.is_number() || len.get<float>() <= 0.f) {
            r.Error(path + "/length", "expected a length above 0 seconds");
            continue;
        }
        clip.length = len.get<float>();
        clip.loop = jc.value("loop", false);
        clip.startTime = jc.value("startTime", 0.f);
        std::vector<Track> tracks(n);
        const json keys = jc.value("keys", json::array());
        if (!keys.is_array()) {
            r.Error(path + "/keys", "expected an array");
            continue;
        }
        float lastTime = -1.f;
        for (size_t ki = 0; ki < keys.size(); ++ki) {
            const std::string kpath = path + "/keys/" + std::to_string(ki);
            const json& jk = keys[ki];
            if (!jk.is_object() || !jk.contains("time") || !jk["time"].is_number()) {
                r.Error(kpath, "expected an object with a \"time\"");
                continue;
            }
            const float t = jk["time"].get<float>();
            if (t < lastTime || t < 0.f || t > clip.length + 1e-4f)
                r.Error(kpath + "/time", "expected times in order within the clip length");
            lastTime = t;
            const json kparts = jk.value("parts", json::object());
            if (!kparts.is_object()) {
                r.Error(kpath + "/parts", "expected an object of part names");
                continue;
            }
            for (auto it = kparts.begin(); it != kparts.end(); ++it) {
                const int part = rig->FindPart(it.key());
                const std::string ppath = kpath + "/parts/" + it.key();
                if (part < 0) {
                    r.Error(ppath, "no part named '" + it.key() + "'");
                    continue;
                }
                Vec3 v;
                if (r.Vec(*it, "position", ppath, v)) {
                    tracks[part].posTimes.push_back(t);
                    tracks[part].positions.push_back(v);
                }
                if (r.Vec(*it, "rotation", ppath, v)) {
                    tracks[part].rotTimes.push_back(t);
                    tracks[part].rotations.push_back(Math::Euler(v));
                }
            }
        }
        clip.frameCount = std::max(2, static_cast<int>(std::ceil(clip.length * MeshRig::kBakeRate)) + 1);
        clip.frames.resize(static_cast<size_t>(clip.frameCount) * n);
        std::vector<Vec3> lp(n);
        std::vector<Quat> lr(n);
        for (int f = 0; f < clip.frameCount; ++f) {
            const float t = clip.length * static_cast<float>(f) / static_cast<float>(clip.frameCount - 1);
            for (size_t i = 0; i < n; ++i) {
                lp[i] = Evaluate(tracks[i].posTimes, tracks[i].positions, t, restPos[i],
                                 [](Vec3 a, Vec3 b, float x) { return a + (b - a) * x; });
                lr[i] = Evaluate(tracks[i].rotTimes, tracks[i].rotations, t, restRot[i],
                                 [](Quat a, Quat b, float x) { return glm::slerp(a, b, x); });
            }
            compose(lp, lr, &clip.frames[static_cast<size_t>(f) * n]);
        }
        rig->clips.push_back(std::move(clip));
    }
    if (errors.size() != before) return nullptr;
    return rig;
}
}  // namespace

std::shared_ptr<const MeshRig> MeshRig::Parse(const std::string& text, const std::string& file,
                                              std::vector<std::string>& errors) {
    try {
        return ParseRig(text, file, errors);
    } catch (const nlohmann::json::exception& e) {
        // A value of the wrong type somewhere the checks above do not look.
        errors.push_back(file + ": /: unexpected value (" + e.what() + ")");
        return nullptr;
    }
}

std::shared_ptr<const MeshRig> MeshRig::Load(const std::string& rigName) {
    return LoadAnimationContent<MeshRig>("rigs", rigName);
}
