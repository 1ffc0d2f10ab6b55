/*
 * Builds three bodies in code: MakeShape hangs box parts on an eight-bone skeleton, PoseOf turns a
 * clip name and phase into joint angles, and Bake runs each frame of each clip through both and
 * stores the posed corners row after row. All does this at its first call and keeps the result.
 * Afterwards BodyRig::Frame only turns a clip and a time into two row numbers and a weight, so
 * drawing needs no skeleton.
 */
#include "app/render/BodyRig.h"

#include <algorithm>
#include <cmath>

#include "app/render/MeshLibrary.h"

namespace {
constexpr float Pi = 3.14159265358979f;

// Parents must come before their children: Bake fills the bone matrices in this order and reads
// the parent's matrix for each child.
enum Bone { Root, Pelvis, Spine, Head, ArmL, ArmR, LegL, LegR, BoneCount };
const int parentOf[BoneCount] = {-1, Root, Pelvis, Spine, Spine, Spine, Pelvis, Pelvis};

// A box that moves rigidly with one bone. Its slot goes into w of each baked vertex.
struct Part {
    int bone;
    Vec3 center;  // relative to the bone's joint
    Vec3 size;
    int slot;
};

struct Shape {
    Vec3 joints[BoneCount];  // joint positions relative to the parent joint, rest pose
    std::vector<Part> parts;
};

// Joint rotations (degrees, x then z) of one pose, plus a root lift and root pitch.
struct Pose {
    Vec3 rot[BoneCount]{};
    float lift = 0.f;
};

// PoseOf only asks whether the style is Person, so Zombie and Tank move alike and differ in shape
// and colours.
enum class Style { Person, Zombie, Tank };

// Bulk widens the body in x and z but leaves heights and the head alone; scale then multiplies
// everything. The shoulder offset of 0.31 becomes 0.31 * 1.35 * 1.45, about 0.61, for the Tank.
Shape MakeShape(float scale, float bulk) {
    Shape s;
    // The hip height. The foot boxes end 0.91 below the hip, which puts the soles at about y = 0,
    // the body's origin.
    const float leg = 0.9f;
    s.joints[Root] = {0, 0, 0};
    s.joints[Pelvis] = {0, leg, 0};
    s.joints[Spine] = {0, 0.08f, 0};
    s.joints[Head] = {0, 0.62f, 0};
    s.joints[ArmL] = {-0.31f * bulk, 0.55f, 0};
    s.joints[ArmR] = {0.31f * bulk, 0.55f, 0};
    s.joints[LegL] = {-0.12f * bulk, 0, 0};
    s.joints[LegR] = {0.12f * bulk, 0, 0};
    s.parts = {
        {Pelvis, {0, 0.02f, 0}, {0.44f * bulk, 0.24f, 0.27f * bulk}, 2},
        {Spine, {0, 0.29f, 0}, {0.5f * bulk, 0.52f, 0.3f * bulk}, 0},
        {Head, {0, 0.17f, 0.01f}, {0.3f, 0.32f, 0.3f}, 1},
        {ArmL, {0, -0.29f, 0}, {0.15f * bulk, 0.58f, 0.15f * bulk}, 0},
        {ArmR, {0, -0.29f, 0}, {0.15f * bulk, 0.58f, 0.15f * bulk}, 0},
        {ArmL, {0, -0.64f, 0}, {0.13f * bulk, 0.13f, 0.13f * bulk}, 1},
        {ArmR, {0, -0.64f, 0}, {0.13f * bulk, 0.13f, 0.13f * bulk}, 1},
        {LegL, {0, -0.44f, 0}, {0.18f * bulk, 0.9f, 0.21f * bulk}, 2},
        {LegR, {0, -0.44f, 0}, {0.18f * bulk, 0.9f, 0.21f * bulk}, 2},
        {LegL, {0, -0.86f, 0.05f}, {0.2f * bulk, 0.1f, 0.3f * bulk}, 3},
        {LegR, {0, -0.86f, 0.05f}, {0.2f * bulk, 0.1f, 0.3f * bulk}, 3},
    };
    for (auto& j : s.joints) j *= scale;
    for (auto& p : s.parts) {
        p.center *= scale;
        p.size *= scale;
    }
    return s;
}

// Poses by clip; p is the phase in [0, 1]. Negative x rotation swings a limb forward (+z).
Pose PoseOf(Style style, const std::string& clip, float p) {
    // A clip name that matches no branch returns this rest pose.
    Pose pose;
    // One full turn over the phase, so a looping clip ends where it began.
    const float s = std::sin(2 * Pi * p), c = std::cos(2 * Pi * p);
    const bool undead = style != Style::Person;
    // Holds undead arms stretched forward; the idle sway is added on top.
    const Vec3 reach = undead ? Vec3(-80, 0, 0) : Vec3(0);
    if (clip == "Idle") {
        pose.rot[Spine] = {3 + 2 * s, 0, 0};
        pose.rot[Head] = {undead ? 12.f : 0.f, 0, 6 * c};
        pose.rot[ArmL] = reach + Vec3(4 * s, 0, -6);
        pose.rot[ArmR] = reach + Vec3(-4 * s, 0, 6);
        pose.lift = 0.015f * s;
    } else if (clip == "Run" || clip == "Run2") {
        const float swing = clip == "Run" ? 38.f : 48.f;
        const float lean = undead ? 18.f : 12.f;
        pose.rot[Spine] = {lean, 0, 0};
        pose.rot[LegL] = {-swing * s, 0, 0};
        pose.rot[LegR] = {swing * s, 0, 0};
        if (undead) {
            pose.rot[ArmL] = {-90 + 10 * s - lean, 0, -4};
            pose.rot[ArmR] = {-80 - 12 * s - lean, 0, 4};
            pose.rot[Head] = {10, 0, 8 * s};
        } else {
            // Each arm swings against the leg on its side. Arms hang from the spine and inherit
            // its lean, so subtracting it keeps the swing measured from the vertical.
            pose.rot[ArmL] = {swing * s - lean, 0, -8};
            pose.rot[ArmR] = {-swing * s - lean, 0, 8};
        }
        // Two bounces per cycle: highest as the legs pass each other, lowest at full stride.
        pose.lift = 0.06f * std::abs(c);
    } else if (clip == "Attack") {
        // Raise, then strike down.
        const float strike = p < 0.6f ? p / 0.6f : 1.f - (p - 0.6f) / 0.4f;
        // Goes from -40 degrees to -160 at phase 0.6 and back to -40 at 1, so the loop closes.
        const float a = -40 - 120 * strike;
        pose.rot[Spine] = {8 - 12 * strike, 0, 0};
        pose.rot[ArmL] = {a, 0, -6};
        pose.rot[ArmR] = {undead ? a : -30.f, 0, 6};
        pose.rot[LegL] = {-15, 0, 0};
        pose.rot[LegR] = {10, 0, 0};
    } else if (clip == "Jump") {
        // Zero at both ends and 1 halfway, so the jump starts and lands in the rest pose.
        const float tuck = std::sin(Pi * p);
        pose.rot[LegL] = {-60 * tuck, 0, 0};
        pose.rot[LegR] = {-30 * tuck, 0, 0};
        pose.rot[ArmL] = {-150 * tuck, 0, -15};
        pose.rot[ArmR] = {-150 * tuck, 0, 15};
        pose.rot[Spine] = {15 * tuck, 0, 0};
    } else if (clip == "Death") {
        // Falls backwards and lies still.
        const float fall = std::min(1.f, p * 1.3f);
        // Eases the fall in and out. It is complete at phase 1 / 1.3, about 0.77, and the rest of
        // the clip holds still; at 0.5, fall is 0.65 and e about 0.72.
        const float e = fall * fall * (3 - 2 * fall);
        pose.rot[Root] = {-88 * e, 0, 0};
        pose.rot[ArmL] = {-40 * e, 0, -50 * e};
        pose.rot[ArmR] = {-20 * e, 0, 60 * e};
        pose.rot[LegL] = {-10 * e, 0, -8 * e};
        pose.rot[Head] = {-20 * e, 0, 0};
        // The body pitches about its feet, so without a lift half its thickness would sink into
        // the ground.
        pose.lift = 0.12f * e;
    }
    return pose;
}

// Position v of row r ends up at r * vertexCount + v in vertexAnimation. Corners are therefore
// numbered first, and every pose must write them in that same part order.
BodyRig Bake(const std::string& name, Style style, float scale, float bulk, Vec3 skin, Vec3 legs, Vec3 shoes) {
    const Shape shape = MakeShape(scale, bulk);
    BodyRig rig;
    rig.name = name;
    rig.slotColors[0] = skin;
    rig.slotColors[1] = legs;
    rig.slotColors[2] = shoes;
    const struct {
        const char* name;
        float length;
        bool loop;
        int frames;
    } clips[] = {{"Idle", 2.f, true, 12}, {"Run", 0.7f, true, 12}, {"Run2", 0.6f, true, 12},
                 {"Attack", 1.f, true, 12}, {"Jump", 0.8f, false, 9}, {"Death", 1.2f, false, 13}};

    // Corners of each part (the same for every pose) and the triangles over them. Corners are shared
    // only within a part, since parts move apart when posed.
    std::vector<std::vector<Vec3>> partCorners;
    for (const Part& part : shape.parts) {
        std::vector<Vec3> tris, corners;
        MeshLibrary::AppendBox(tris, part.center, part.size);
        for (const Vec3& v : tris) {
            auto it = std::find(corners.begin(), corners.end(), v);
            if (it == corners.end()) it = corners.insert(corners.end(), v);
            // vertexCount still counts only the earlier parts here, which makes it the base of
            // this part's indices.
            rig.indices.push_back(static_cast<uint16_t>(rig.vertexCount + (it - corners.begin())));
        }
        rig.vertexCount += static_cast<int>(corners.size());
        partCorners.push_back(std::move(corners));
    }
    for (const auto& c : clips) {
        // The clip starts at the rows baked so far: 0, 12, 24, 36, 48 and 57, for 70 rows in
        // total.
        BodyClip clip{c.name, c.length, c.loop, rig.rows, c.frames};
        for (int f = 0; f < c.frames; ++f) {
            // A loop leaves out phase 1, which equals phase 0, and would otherwise show that pose
            // twice; 12 frames end at 11/12. A clip that plays once must include its end, so 9
            // frames end at 8/8.
            const float phase = c.loop ? static_cast<float>(f) / c.frames : static_cast<float>(f) / (c.frames - 1);
            const Pose pose = PoseOf(style, c.name, phase);
            Mat4 world[BoneCount];
            for (int b = 0; b < BoneCount; ++b) {
                Mat4 local = glm::translate(Mat4(1.f), shape.joints[b]);
                if (b == Root) local = glm::translate(local, Vec3(0, pose.lift, 0));
                // The last rotation multiplied in acts first on a vertex, so x turns before z.
                local = glm::rotate(local, glm::radians(pose.rot[b].z), Vec3(0, 0, 1));
                local = glm::rotate(local, glm::radians(pose.rot[b].x), Vec3(1, 0, 0));
                world[b] = parentOf[b] < 0 ? local : world[parentOf[b]] * local;
            }
            for (size_t i = 0; i < shape.parts.size(); ++i)
                for (const Vec3& v : partCorners[i])
                    rig.vertexAnimation.emplace_back(Vec3(world[shape.parts[i].bone] * Vec4(v, 1.f)),
                                                     static_cast<float>(shape.parts[i].slot));
            ++rig.rows;
        }
        rig.clips.push_back(clip);
    }
    return rig;
}
}  // namespace

const BodyClip* BodyRig::FindClip(std::string_view clip) const {
    for (const BodyClip& c : clips)
        if (c.name == clip) return &c;
    return nullptr;
}

Vec3 BodyRig::Frame(std::string_view clipName, float t) const {
    const BodyClip* clip = FindClip(clipName);
    // The rig must have at least one clip for this fallback.
    if (!clip) clip = &clips.front();
    if (clip->loop) {
        // Idle at 1.3 gives 0.3 * 12 = 3.6: rows 3 and 4 with weight 0.6. At 1.97 it gives 11.64,
        // which blends row 11 into row 0.
        const float f = (t - std::floor(t)) * clip->frames;
        const int a = static_cast<int>(f) % clip->frames;
        return {clip->firstRow + a, clip->firstRow + (a + 1) % clip->frames, f - std::floor(f)};
    }
    // Jump at 0.7 gives 0.7 * 8 = 5.6: rows 53 and 54 with weight 0.6. From 1 onwards both rows
    // are 56, its last.
    const float f = std::clamp(t, 0.f, 1.f) * (clip->frames - 1);
    const int a = std::min(static_cast<int>(f), clip->frames - 1);
    return {clip->firstRow + a, clip->firstRow + std::min(a + 1, clip->frames - 1), f - a};
}

namespace BodyRigs {
const std::vector<BodyRig>& All() {
    static const std::vector<BodyRig> rigs = {
        Bake("Humanoid", Style::Person, 1.f, 1.f, {0.93f, 0.74f, 0.58f}, {0.24f, 0.26f, 0.30f}, {0.16f, 0.12f, 0.1f}),
        Bake("Zombie", Style::Zombie, 1.f, 1.f, {0.55f, 0.68f, 0.46f}, {0.32f, 0.29f, 0.25f}, {0.2f, 0.17f, 0.14f}),
        Bake("Tank", Style::Tank, 1.45f, 1.35f, {0.48f, 0.58f, 0.42f}, {0.28f, 0.22f, 0.2f}, {0.18f, 0.14f, 0.12f}),
    };
    return rigs;
}

int Find(std::string_view name) {
    const auto& rigs = All();
    for (size_t i = 0; i < rigs.size(); ++i)
        if (rigs[i].name == name) return static_cast<int>(i);
    return -1;
}
}  // namespace BodyRigs
