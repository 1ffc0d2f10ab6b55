#include "app/render/RigMesh.h"

#include "app/render/MeshLibrary.h"
#include "platform/animation/MeshRig.h"

namespace RigMesh {
MeshKind PartKind(const std::string& mesh) {
    return mesh == "Sphere"     ? MeshKind::Sphere
           : mesh == "Capsule"  ? MeshKind::Capsule
           : mesh == "Cylinder" ? MeshKind::Cylinder
                                : MeshKind::Box;
}

namespace {
// For each part, the part folded into it at the far level (-1: none); a folded part maps to itself.
std::vector<int> FoldedChildren(const MeshRig& rig) {
    const int n = static_cast<int>(rig.parts.size());
    std::vector<int> children(n, 0), leafChild(n, -1), folded(n, -1);
    for (int i = 0; i < n; ++i)
        if (rig.parts[i].parent >= 0) ++children[rig.parts[i].parent];
    for (int i = 0; i < n; ++i) {
        const int p = rig.parts[i].parent;
        if (p < 0 || children[i] != 0 || children[p] != 1) continue;
        if (PartKind(rig.parts[i].mesh) != MeshKind::Box || PartKind(rig.parts[p].mesh) != MeshKind::Box) continue;
        folded[p] = i;
        folded[i] = i;
    }
    return folded;
}

// The parent's unit box grown to hold the child's box, both in the rest pose, in parent unit space,
// drawn as a prism: a thin limb a few pixels wide looks the same with one side fewer.
void AppendFoldedLimb(std::vector<Vec3>& out, const MeshRig& rig, int parent, int child) {
    const Mat4 toParent = glm::inverse(rig.PartMatrix(parent, rig.restPose[parent])) *
                          rig.PartMatrix(child, rig.restPose[child]);
    Vec3 lo(-0.5f), hi(0.5f);
    for (int c = 0; c < 8; ++c) {
        const Vec3 corner(c & 1 ? 0.5f : -0.5f, c & 2 ? 0.5f : -0.5f, c & 4 ? 0.5f : -0.5f);
        const Vec3 p = Vec3(toParent * Vec4(corner, 1.f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    MeshLibrary::AppendPrism(out, lo, hi);
}

// The folded limb as a ribbon over the long axis of both boxes: from the parent's end nearer its
// joint to the child's end farther from it (rest pose), as wide as the parent's box looks on
// average over the angles it is seen from (4/pi of its side).
Ribbon LimbRibbon(const MeshRig& rig, int parent, int child) {
    auto longAxis = [&](int part) {
        const Vec3 s = rig.parts[part].size;
        return s.x >= s.y && s.x >= s.z ? 0 : s.y >= s.z ? 1 : 2;
    };
    auto ends = [&](int part) {
        Vec3 a(0.f), b(0.f);
        a[longAxis(part)] = 0.5f;
        b[longAxis(part)] = -0.5f;
        return std::pair(a, b);
    };
    auto rest = [&](int part, Vec3 unit) { return Vec3(rig.PartMatrix(part, rig.restPose[part]) * Vec4(unit, 1.f)); };
    const Vec3 joint = rig.restPose[parent].position;
    auto [pa, pb] = ends(parent);
    const Vec3 top = glm::distance(rest(parent, pa), joint) < glm::distance(rest(parent, pb), joint) ? pa : pb;
    auto [ca, cb] = ends(child);
    const Vec3 topRest = rest(parent, top);
    const Vec3 bottom = glm::distance(rest(child, ca), topRest) > glm::distance(rest(child, cb), topRest) ? ca : cb;
    const Vec3 s = rig.parts[parent].size;
    const int a = longAxis(parent);
    const float width = (s.x + s.y + s.z - s[a]) * 0.5f;  // mean of the two short sides
    constexpr float AverageLook = 4.f / 3.14159265f;
    return {parent, top, child, bottom, width * 0.5f * AverageLook};
}
}  // namespace

Triangles Build(const MeshRig& rig, BodyLod lod) {
    Triangles t;
    const bool far = lod != BodyLod::Near;
    const std::vector<int> folded = far ? FoldedChildren(rig) : std::vector<int>(rig.parts.size(), -1);
    for (size_t i = 0; i < rig.parts.size(); ++i) {
        const int fold = folded[i];
        if (fold == static_cast<int>(i)) continue;  // drawn by its parent
        if (fold >= 0 && lod == BodyLod::Distant) {
            t.ribbons.push_back(LimbRibbon(rig, static_cast<int>(i), fold));
            continue;
        }
        std::vector<Vec3> tris;
        if (fold >= 0) AppendFoldedLimb(tris, rig, static_cast<int>(i), fold);
        else tris = MeshLibrary::Build(PartKind(rig.parts[i].mesh), far ? MeshDetail::Lowest : MeshDetail::Coarse);
        t.positions.insert(t.positions.end(), tris.begin(), tris.end());
        t.parts.insert(t.parts.end(), tris.size(), static_cast<float>(i));
    }
    return t;
}
}  // namespace RigMesh
