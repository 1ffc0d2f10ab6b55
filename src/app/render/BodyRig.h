#pragma once
// Rigged low-poly bodies (people, zombies, tanks) baked into vertex animation: every clip is
// sampled into rows of vertex positions once at start-up, so the GPU poses a thousand bodies with
// one instanced draw and two texture fetches per vertex.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

struct BodyClip {
    std::string name;  // "Idle", "Run", "Run2", "Attack", "Jump", "Death"
    float length = 1.f;  // seconds for one cycle
    bool loop = true;
    int firstRow = 0;    // first baked row in the rig's vertex animation
    int frames = 1;
};

struct BodyRig {
    std::string name;
    int vertexCount = 0;               // distinct vertices of one pose
    std::vector<uint16_t> indices;     // triangle list over those vertices
    int rows = 0;                      // baked poses over all clips
    std::vector<Vec4> vertexAnimation; // rows x vertexCount: xyz position, w colour slot (0 = instance colour)
    Vec3 slotColors[3];                // colours of slots 1..3
    std::vector<BodyClip> clips;

    const BodyClip* FindClip(std::string_view clip) const;
    // Baked rows to blend for a clip at a normalised time (looping clips wrap, others hold their end):
    // x = row a, y = row b, z = blend weight of b. An unknown clip plays the first one.
    Vec3 Frame(std::string_view clip, float normalizedTime) const;
};

namespace BodyRigs {
// "Humanoid" (player, soldiers, mechanics), "Zombie", "Tank".
const std::vector<BodyRig>& All();
// Index into All(), or -1 for an unknown rig name.
int Find(std::string_view name);
}  // namespace BodyRigs
