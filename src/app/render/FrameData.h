#pragma once
// Everything the GL renderer needs to draw one frame, prepared on the CPU by FrameBuilder: mesh
// instances grouped into instanced batches, world-space quads (text, sprites, health bars, lines,
// particles) grouped by texture, the light, fog and sky.
#include <cstdint>
#include <vector>

#include "app/render/CameraView.h"
#include "platform/Math.h"
#include "platform/render/MeshRenderer.h"

// Mesh slots: the static kinds first (in MeshKind order), then one per body rig.
inline constexpr int StaticMeshCount = 5;
inline int BodyMeshSlot(int rigIndex) { return StaticMeshCount + rigIndex; }

struct MeshInstance {
    Mat4 model;
    Vec4 color;
    Vec4 frame;  // bodies: baked row a, row b, blend weight of b
};

// One instanced draw: `count` instances starting at `first` in FrameData::instances.
struct MeshBatch {
    int mesh = 0;
    MeshMaterial material = MeshMaterial::Lit;
    bool castShadows = true;
    int first = 0;
    int count = 0;
};

struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    uint32_t color;  // RGBA8, red in the low byte
};

// Texture ids of quad batches: 0 plain white, 1 the font atlas, 2.. sprites (see ISpriteSource).
inline constexpr int WhiteTexture = 0;
inline constexpr int FontTexture = 1;

// `count` quads (4 vertices each) from quad `first`.
struct QuadBatch {
    int texture = WhiteTexture;
    int first = 0;
    int count = 0;
};

struct FrameEnvironment {
    Vec3 lightDirection{0.f, -1.f, 0.f};  // where the light shines to
    Vec3 lightColor{1.f};
    bool shadows = true;
    Vec3 skyColor{0.6f, 0.7f, 0.8f};
    Vec3 horizonColor{0.8f};
    Vec3 ambientSky{0.4f};
    Vec3 ambientGround{0.3f};
    bool fog = true;
    float fogStart = 25.f;
    float fogEnd = 140.f;
    Vec3 hologramTint{0.15f, 0.95f, 0.9f};
};

struct FrameData {
    CameraView camera;
    FrameEnvironment environment;
    float time = 0.f;
    std::vector<MeshInstance> instances;
    std::vector<MeshBatch> opaque;       // any order
    std::vector<MeshBatch> transparent;  // back to front
    std::vector<QuadVertex> quadVertices;
    std::vector<QuadBatch> quadBatches;  // drawn after the meshes, in order
    int bodies = 0;                      // posed bodies this frame

    void Clear() {
        instances.clear();
        opaque.clear();
        transparent.clear();
        quadVertices.clear();
        quadBatches.clear();
        bodies = 0;
    }
};

inline uint32_t PackColor(Vec4 c) {
    auto b = [](float v) { return static_cast<uint32_t>(glm::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return b(c.x) | (b(c.y) << 8) | (b(c.z) << 16) | (b(c.w) << 24);
}
