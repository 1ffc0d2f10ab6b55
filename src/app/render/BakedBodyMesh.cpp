/*
 * Bakes a rig at one level of detail into a shared index list plus one array of vertex positions
 * for the rest pose and each clip frame. Of builds a mesh once per rig and level and hands out the
 * same object afterwards. The constructor first collects vertices in part space, then runs them
 * through the part matrices pose by pose, and Frame returns a pointer into the result.
 */
#include "app/render/BakedBodyMesh.h"

#include <map>

#include "app/render/RigMesh.h"
#include "platform/animation/MeshRig.h"

const BakedBodyMesh& BakedBodyMesh::Of(const std::shared_ptr<const MeshRig>& rig, BodyLod lod) {
    static std::map<std::pair<const MeshRig*, BodyLod>, std::unique_ptr<BakedBodyMesh>> baked;
    auto& slot = baked[{rig.get(), lod}];
    if (!slot) slot = std::make_unique<BakedBodyMesh>(rig, lod);
    return *slot;
}

BakedBodyMesh::BakedBodyMesh(std::shared_ptr<const MeshRig> rig, BodyLod lod) : _rig(std::move(rig)), _lod(lod) {
    // Shared corners: faces are shaded flat from position derivatives, so a corner of one part is
    // one vertex whatever faces meet there.
    const RigMesh::Triangles t = RigMesh::Build(*_rig, lod);
    std::vector<Vec3> unit;  // each vertex in its part's unit space
    for (size_t i = 0; i < t.positions.size(); ++i) {
        const int part = static_cast<int>(t.parts[i]);
        // Two corners merge only if both position and part match: equal unit-space points on
        // different parts are moved by different matrices.
        size_t v = 0;
        while (v < unit.size() && !(unit[v] == t.positions[i] && _parts[v] == part)) ++v;
        if (v == unit.size()) {
            unit.push_back(t.positions[i]);
            _parts.push_back(part);
        }
        _indices.push_back(static_cast<uint16_t>(v));
    }
    // Ribbons: the axis ends twice each; the two triangles face the camera once posed.
    for (const RigMesh::Ribbon& r : t.ribbons) {
        const int first = static_cast<int>(unit.size());
        for (auto [part, end] : {std::pair(r.topPart, r.top), {r.topPart, r.top}, {r.bottomPart, r.bottom}, {r.bottomPart, r.bottom}}) {
            unit.push_back(end);
            _parts.push_back(part);
        }
        for (int i : {0, 3, 2, 0, 1, 3}) _indices.push_back(static_cast<uint16_t>(first + i));
        _ribbons.push_back({first, r.halfWidth});
    }
    const size_t partCount = _rig->parts.size();
    std::vector<Mat4> partMatrices(partCount);
    auto bake = [&](const PartPose* pose) {
        for (size_t p = 0; p < partCount; ++p) partMatrices[p] = _rig->PartMatrix(static_cast<int>(p), pose[p]);
        for (size_t v = 0; v < unit.size(); ++v) _frames.push_back(Vec3(partMatrices[_parts[v]] * Vec4(unit[v], 1.f)));
    };
    bake(_rig->restPose.data());
    int next = 1;
    for (const BakedClip& clip : _rig->clips) {
        // With clips of 10 and 5 frames the first frames are 1 and 11, since 0 is the rest pose.
        // Frame 2 of clip 1 is then index 13, and its positions start at 13 times the vertex
        // count.
        _clipFirst.push_back(next);
        for (int f = 0; f < clip.frameCount; ++f) bake(&clip.frames[static_cast<size_t>(f) * partCount]);
        next += clip.frameCount;
    }
}

const Vec3* BakedBodyMesh::Frame(int clip, int frame) const {
    const int index = clip < 0 ? 0 : _clipFirst[clip] + frame;
    return &_frames[static_cast<size_t>(index) * _parts.size()];
}
