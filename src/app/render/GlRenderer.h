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

class TextureCache;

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
    void DrawBodies(const BodyBatch& b, GlProgram& program, RenderStats& stats);
    const Mesh& BodyMesh(const MeshRig& rig, BodyLod lod);
    void UploadParts(const FrameData& frame);
    static Mesh Upload(const std::vector<Vec3>& tris, const std::vector<float>* partOfVertex);
    void ShadowPass(const FrameData& frame, RenderStats& stats);
    void QuadPass(const FrameData& frame, TextureCache& textures, RenderStats& stats);
    void SetSceneUniforms(GlProgram& p, const FrameData& frame);
    Mat4 LightMatrix(const FrameData& frame) const;

    std::vector<Mesh> _meshes;
    std::map<std::pair<const MeshRig*, BodyLod>, Mesh> _bodyMeshes;
    GLuint _partTexture = 0;
    int _partTextureRows = 0;
    GLuint _instanceVbo = 0;
    GLuint _quadVao = 0, _quadVbo = 0, _quadIbo = 0;
    size_t _quadIndexCapacity = 0;
    GLuint _skyVao = 0;
    GLuint _shadowFbo = 0, _shadowTex = 0;
    int _shadowSize = 1024;
    bool _softShadows = true;
    Mat4 _lightMatrix{1.f};
    static constexpr int ShadowQualities = 3;  // off, hard, soft
    GlProgram _lit[ShadowQualities], _litBody[ShadowQualities];
    GlProgram _hologram, _shadow, _shadowBody;
    GlProgram _sky, _quad;
};
