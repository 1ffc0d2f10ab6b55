#include "app/render/RigMesh.h"

#include <cmath>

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

int LongAxis(const RigPart& part) {
    const Vec3 s = part.size;
    return s.x >= s.y && s.x >= s.z ? 0 : s.y >= s.z ? 1 : 2;
}

// The unit axis of a part that stands most upright in the rest pose.
int UprightAxis(const MeshRig& rig, int part) {
    const Mat4 m = rig.PartMatrix(part, rig.restPose[part]);
    int best = 0;
    for (int a = 1; a < 3; ++a)
        if (std::abs(glm::normalize(Vec3(m[a])).y) > std::abs(glm::normalize(Vec3(m[best])).y)) best = a;
    return best;
}

Vec3 UnitEnd(int axis, float sign) {
    Vec3 v(0.f);
    v[axis] = 0.5f * sign;
    return v;
}

// Half the width a box looks across `axis` on average over the angles it is seen from: 4/pi of
// the mean of its other two sides.
float RibbonHalfWidth(const RigPart& part, int axis) {
    const Vec3 s = part.size;
    constexpr float AverageLook = 4.f / 3.14159265f;
    return (s.x + s.y + s.z - s[axis]) * 0.25f * AverageLook;
}

// The folded limb as a ribbon over the long axis of both boxes: from the parent's end nearer its
// joint to the child's end farther from it (rest pose), as wide as the parent's box.
Ribbon LimbRibbon(const MeshRig& rig, int parent, int child) {
    auto rest = [&](int part, Vec3 unit) { return Vec3(rig.PartMatrix(part, rig.restPose[part]) * Vec4(unit, 1.f)); };
    const Vec3 joint = rig.restPose[parent].position;
    const int pa = LongAxis(rig.parts[parent]), ca = LongAxis(rig.parts[child]);
    const Vec3 top = glm::distance(rest(parent, UnitEnd(pa, 1)), joint) < glm::distance(rest(parent, UnitEnd(pa, -1)), joint)
                         ? UnitEnd(pa, 1)
                         : UnitEnd(pa, -1);
    const Vec3 topRest = rest(parent, top);
    const Vec3 bottom = glm::distance(rest(child, UnitEnd(ca, 1)), topRest) > glm::distance(rest(child, UnitEnd(ca, -1)), topRest)
                            ? UnitEnd(ca, 1)
                            : UnitEnd(ca, -1);
    return {parent, top, child, bottom, RibbonHalfWidth(rig.parts[parent], pa)};
}

// A small box of its own (the hips) as a ribbon over its upright axis: a few pixels whose sides
// would hardly differ in shade.
Ribbon BoxRibbon(const MeshRig& rig, int part) {
    const int axis = UprightAxis(rig, part);
    return {part, UnitEnd(axis, 1), part, UnitEnd(axis, -1), RibbonHalfWidth(rig.parts[part], axis)};
}

// The biggest box: at the distant level it keeps its faces (its lit and shaded sides make the body
// read as solid); -1 without boxes.
int Trunk(const MeshRig& rig) {
    int trunk = -1;
    auto volume = [&](int i) { return rig.parts[i].size.x * rig.parts[i].size.y * rig.parts[i].size.z; };
    for (int i = 0; i < static_cast<int>(rig.parts.size()); ++i)
        if (PartKind(rig.parts[i].mesh) == MeshKind::Box && (trunk < 0 || volume(i) > volume(trunk))) trunk = i;
    return trunk;
}
}  // namespace

Triangles Build(const MeshRig& rig, BodyLod lod) {
    Triangles t;
    const bool far = lod != BodyLod::Near;
    const std::vector<int> folded = far ? FoldedChildren(rig) : std::vector<int>(rig.parts.size(), -1);
    const int trunk = Trunk(rig);
    for (size_t i = 0; i < rig.parts.size(); ++i) {
        const int fold = folded[i];
        if (fold == static_cast<int>(i)) continue;  // drawn by its parent
        if (lod == BodyLod::Distant && fold >= 0) {
            t.ribbons.push_back(LimbRibbon(rig, static_cast<int>(i), fold));
            continue;
        }
        if (lod == BodyLod::Distant && PartKind(rig.parts[i].mesh) == MeshKind::Box && static_cast<int>(i) != trunk) {
            t.ribbons.push_back(BoxRibbon(rig, static_cast<int>(i)));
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
