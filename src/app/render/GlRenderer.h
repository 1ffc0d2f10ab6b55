#pragma once
// Draws a FrameData with OpenGL ES 3.0: a shadow pass from the directional light, the sky, opaque
// instanced batches, transparent batches back to front, then world-space quads. One draw call per
// batch, so the count depends on mesh kinds and materials, not on how many objects there are.
#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/render/FrameData.h"
#include "app/render/GlProgram.h"
#include "app/render/StreamBuffer.h"

class TextureCache;
class BakedBodyMesh;

struct RenderStats {
    int drawCalls = 0;
    int instances = 0;
    int quads = 0;
};

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Compiles the shaders and uploads the meshes; false with `error` on failure.
    bool Init(std::string& error);
    // Shadow map edge in texels; 0 turns shadows off.
    void SetShadowResolution(int texels);
    void SetSoftShadows(bool soft) { _softShadows = soft; }
    RenderStats Render(const FrameData& frame, TextureCache& textures);

private:
    struct Mesh {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ibo = 0;
        int indices = 0;
    };
    void DrawBatch(const MeshBatch& b, RenderStats& stats);
    // Bodies [first, first + bodies) of the batch in one draw.
    void DrawBodies(const BodyBatch& b, int first, int bodies, RenderStats& stats);
    // A batch of level planes (the ground) with shadow lookups only where the map can reach; false
    // (nothing drawn) when it cannot be split.
    bool DrawGroundSplit(const FrameData& frame, const MeshBatch& b, GlProgram& shadowed, RenderStats& stats);
    GLuint CrowdIndices(const BakedBodyMesh& mesh, int bodies);
    static Mesh Upload(const std::vector<Vec3>& tris);
    void ShadowPass(const FrameData& frame, RenderStats& stats);
    void QuadPass(const FrameData& frame, TextureCache& textures, RenderStats& stats);
    void SetSceneUniforms(GlProgram& p, const FrameData& frame);
    Mat4 LightMatrix(const FrameData& frame) const;

    std::vector<Mesh> _meshes;
    struct CrowdIndexBuffer {
        GLuint ibo = 0;
        int bodies = 0;  // capacity: the mesh's triangles repeated this many times, each body's own vertices
    };
    std::unordered_map<const BakedBodyMesh*, CrowdIndexBuffer> _crowdIndices;
    GLuint _bodyVao = 0;
    StreamBuffer _bodyVertices;
    StreamBuffer _instances;
    GLuint _quadVao = 0, _quadIbo = 0;
    StreamBuffer _quadVertices;
    size_t _quadIndexCapacity = 0;
    GLuint _skyVao = 0;
    GLuint _shadowFbo = 0, _shadowTex = 0;
    int _shadowSize = 1024;
    bool _softShadows = true;
    Mat4 _lightMatrix{1.f};
    static constexpr int ShadowQualities = 3;  // off, hard, soft
    GlProgram _lit[ShadowQualities], _litBody[ShadowQualities];
    GlProgram _hologram, _shadow, _shadowBody;
    GlProgram _sky, _quad, _groundShadow;
    // Nearest, not filtered, shadow-map lookups for distant bodies: a few pixels wide, they cannot
    // show a soft edge, and one texel costs the rasteriser a quarter of four.
    GLuint _distantShadowSampler = 0;
};
