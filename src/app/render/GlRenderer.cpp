#include "app/render/GlRenderer.h"

#include <algorithm>
#include <cstddef>

#include "app/render/MeshLibrary.h"
#include "app/render/RigMesh.h"
#include "app/render/ShadowFrustum.h"
#include "app/render/Shaders.h"
#include "app/render/TextureCache.h"
#include "platform/animation/MeshRig.h"

namespace {
constexpr float ShadowRadius = 32.f;
constexpr int PartTextureWidth = 1024;  // texels per row of the part texture (the shader's constant)
constexpr int TexelsPerPart = 5;  // half the edge of the shadowed square around the view focus

void Uniform3(GLint loc, Vec3 v) { glUniform3f(loc, v.x, v.y, v.z); }
}  // namespace

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() {
    auto release = [](Mesh& m) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    };
    for (Mesh& m : _meshes) release(m);
    for (auto& [rig, m] : _bodyMeshes) release(m);
    if (_partTexture) glDeleteTextures(1, &_partTexture);
    glDeleteBuffers(1, &_instanceVbo);
    glDeleteVertexArrays(1, &_quadVao);
    glDeleteBuffers(1, &_quadVbo);
    glDeleteBuffers(1, &_quadIbo);
    glDeleteVertexArrays(1, &_skyVao);
    if (_shadowFbo) glDeleteFramebuffers(1, &_shadowFbo);
    if (_shadowTex) glDeleteTextures(1, &_shadowTex);
}

bool GlRenderer::Init(std::string& error) {
    for (int q = 0; q < ShadowQualities; ++q) {
        const std::string taps = "#define SHADOW_TAPS " + std::to_string(q == 2 ? 4 : q) + "\n";
        if (!_lit[q].Build("lit", Shaders::MeshVertex, Shaders::MeshFragment, taps, error) ||
            !_litBody[q].Build("lit body", Shaders::MeshVertex, Shaders::MeshFragment, "#define BODY\n" + taps, error))
            return false;
    }
    if (!_hologram.Build("hologram", Shaders::MeshVertex, Shaders::MeshFragment, "#define HOLOGRAM\n#define SHADOW_TAPS 0\n", error) ||
        !_shadow.Build("shadow", Shaders::MeshVertex, Shaders::MeshFragment, "#define SHADOW\n", error) ||
        !_shadowBody.Build("shadow body", Shaders::MeshVertex, Shaders::MeshFragment, "#define BODY\n#define SHADOW\n", error) ||
        !_sky.Build("sky", Shaders::SkyVertex, Shaders::SkyFragment, "", error) ||
        !_quad.Build("quad", Shaders::QuadVertex, Shaders::QuadFragment, "", error))
        return false;

    glGenBuffers(1, &_instanceVbo);
    auto bindInstanceAttributes = [&]() {
        glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
        for (int a = 1; a <= 5; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
    };
    // Static kinds.
    for (int k = 0; k < StaticMeshCount; ++k) {
        _meshes.push_back(Upload(MeshLibrary::Build(static_cast<MeshKind>(k)), nullptr));
        glBindVertexArray(_meshes.back().vao);
        bindInstanceAttributes();
    }
    glBindVertexArray(0);

    // World quads: 4 vertices each, drawn with a shared index buffer.
    glGenVertexArrays(1, &_quadVao);
    glBindVertexArray(_quadVao);
    glGenBuffers(1, &_quadVbo);
    glGenBuffers(1, &_quadIbo);
    glBindBuffer(GL_ARRAY_BUFFER, _quadVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _quadIbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(offsetof(QuadVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(offsetof(QuadVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex), reinterpret_cast<void*>(offsetof(QuadVertex, color)));
    glBindVertexArray(0);
    glGenVertexArrays(1, &_skyVao);

    SetShadowResolution(_shadowSize);
    return true;
}

GlRenderer::Mesh GlRenderer::Upload(const std::vector<Vec3>& tris, const std::vector<float>* partOfVertex) {
    // Shared corners: the shader shades each face flat from position derivatives, so vertices need
    // no per-face normal and can be indexed.
    struct Vertex {
        Vec3 position;
        float part;
    };
    std::vector<Vertex> corners;
    std::vector<uint16_t> indices;
    for (size_t i = 0; i < tris.size(); ++i) {
        const Vertex v{tris[i], partOfVertex ? (*partOfVertex)[i] : 0.f};
        auto it = std::find_if(corners.begin(), corners.end(),
                               [&](const Vertex& c) { return c.position == v.position && c.part == v.part; });
        if (it == corners.end()) it = corners.insert(corners.end(), v);
        indices.push_back(static_cast<uint16_t>(it - corners.begin()));
    }
    Mesh m;
    m.indices = static_cast<int>(indices.size());
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, corners.size() * sizeof(Vertex), corners.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, part)));
    glGenBuffers(1, &m.ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
    return m;
}

// All parts of a rig at one level of detail in one mesh, each vertex tagged with its part index.
const GlRenderer::Mesh& GlRenderer::BodyMesh(const MeshRig& rig, BodyLod lod) {
    const auto key = std::make_pair(&rig, lod);
    auto it = _bodyMeshes.find(key);
    if (it != _bodyMeshes.end()) return it->second;
    const RigMesh::Triangles t = RigMesh::Build(rig, lod);
    Mesh m = Upload(t.positions, &t.parts);
    glBindVertexArray(0);
    return _bodyMeshes.emplace(key, m).first->second;
}

void GlRenderer::UploadParts(const FrameData& frame) {
    const size_t texels = frame.parts.size() * TexelsPerPart;
    if (texels == 0) return;
    const int rows = static_cast<int>((texels + PartTextureWidth - 1) / PartTextureWidth);
    if (!_partTexture) glGenTextures(1, &_partTexture);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _partTexture);
    if (rows > _partTextureRows) {
        _partTextureRows = std::max(rows, _partTextureRows * 2);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, PartTextureWidth, _partTextureRows, 0, GL_RGBA, GL_FLOAT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    static_assert(sizeof(PartInstance) == TexelsPerPart * sizeof(Vec4));
    const auto* data = reinterpret_cast<const Vec4*>(frame.parts.data());
    const int fullRows = static_cast<int>(texels / PartTextureWidth);
    if (fullRows > 0) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, PartTextureWidth, fullRows, GL_RGBA, GL_FLOAT, data);
    const int rest = static_cast<int>(texels % PartTextureWidth);
    if (rest > 0)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, fullRows, rest, 1, GL_RGBA, GL_FLOAT,
                        data + static_cast<size_t>(fullRows) * PartTextureWidth);
}

void GlRenderer::DrawBodies(const BodyBatch& b, GlProgram& p, RenderStats& stats) {
    const Mesh& m = BodyMesh(*b.rig, b.lod);
    glBindVertexArray(m.vao);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _partTexture);
    glUniform1i(p.Uniform("uParts"), 1);
    glUniform1i(p.Uniform("uFirstPart"), b.first);
    glUniform1i(p.Uniform("uPartsPerBody"), b.partsPerBody);
    glDrawElementsInstanced(GL_TRIANGLES, m.indices, GL_UNSIGNED_SHORT, nullptr, b.count);
    stats.drawCalls++;
    stats.instances += b.count;
}

void GlRenderer::SetShadowResolution(int texels) {
    if (_shadowFbo) glDeleteFramebuffers(1, &_shadowFbo);
    if (_shadowTex) glDeleteTextures(1, &_shadowTex);
    _shadowFbo = _shadowTex = 0;
    _shadowSize = texels;
    if (texels <= 0) return;
    glGenTextures(1, &_shadowTex);
    glBindTexture(GL_TEXTURE_2D, _shadowTex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, texels, texels, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTex, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Mat4 GlRenderer::LightMatrix(const FrameData& frame) const {
    return ShadowFrustum::LightViewProjection(frame.camera, frame.environment.lightDirection, _shadowSize);
}

void GlRenderer::DrawBatch(const MeshBatch& b, RenderStats& stats) {
    const Mesh& m = _meshes[b.mesh];
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    const size_t base = static_cast<size_t>(b.first) * sizeof(MeshInstance);
    for (int c = 0; c < 4; ++c)
        glVertexAttribPointer(1 + c, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + c * sizeof(Vec4)));
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(MeshInstance, color)));
    glDrawElementsInstanced(GL_TRIANGLES, m.indices, GL_UNSIGNED_SHORT, nullptr, b.count);
    stats.drawCalls++;
    stats.instances += b.count;
}

void GlRenderer::ShadowPass(const FrameData& frame, RenderStats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
    glViewport(0, 0, _shadowSize, _shadowSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.f);
    for (const MeshBatch& b : frame.opaque) {
        if (!b.castShadows || b.material != MeshMaterial::Lit || b.mesh == static_cast<int>(MeshKind::Plane)) continue;
        GlProgram& p = _shadow;
        p.Use();
        glUniformMatrix4fv(p.Uniform("uViewProj"), 1, GL_FALSE, &_lightMatrix[0][0]);
        DrawBatch(b, stats);
    }
    _shadowBody.Use();
    glUniformMatrix4fv(_shadowBody.Uniform("uViewProj"), 1, GL_FALSE, &_lightMatrix[0][0]);
    for (BodyBatch b : frame.bodyBatches) {
        b.count = b.shadowCasters;  // the casters come first
        if (b.count > 0 && b.castShadows && b.material == MeshMaterial::Lit) DrawBodies(b, _shadowBody, stats);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::SetSceneUniforms(GlProgram& p, const FrameData& frame) {
    const FrameEnvironment& env = frame.environment;
    p.Use();
    glUniformMatrix4fv(p.Uniform("uViewProj"), 1, GL_FALSE, &frame.camera.viewProjection[0][0]);
    glUniformMatrix4fv(p.Uniform("uLightViewProj"), 1, GL_FALSE, &_lightMatrix[0][0]);
    Uniform3(p.Uniform("uCamPos"), frame.camera.position);
    Uniform3(p.Uniform("uLightDir"), glm::normalize(env.lightDirection));
    Uniform3(p.Uniform("uLightColor"), env.lightColor);
    Uniform3(p.Uniform("uAmbSky"), env.ambientSky);
    Uniform3(p.Uniform("uAmbGround"), env.ambientGround);
    Uniform3(p.Uniform("uFogColor"), env.horizonColor);
    Uniform3(p.Uniform("uTint"), env.hologramTint);
    glUniform2f(p.Uniform("uFog"), env.fog ? env.fogStart : 0.f, env.fog ? env.fogEnd : 0.f);
    glUniform1f(p.Uniform("uTime"), frame.time);
    glUniform2f(p.Uniform("uShadowTexel"), 1.f / std::max(_shadowSize, 1), 1.f / std::max(_shadowSize, 1));
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, _shadowTex);
    glUniform1i(p.Uniform("uShadow"), 2);
}

RenderStats GlRenderer::Render(const FrameData& frame, TextureCache& textures) {
    RenderStats stats;
    const CameraView& cam = frame.camera;
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, frame.instances.size() * sizeof(MeshInstance), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, frame.instances.size() * sizeof(MeshInstance), frame.instances.data());
    UploadParts(frame);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // the mesh winding is outward-counter-clockwise in a left-handed world
    _lightMatrix = LightMatrix(frame);
    if (frame.environment.shadows && _shadowFbo) ShadowPass(frame, stats);

    glViewport(0, 0, cam.width, cam.height);
    glClearColor(frame.environment.horizonColor.x, frame.environment.horizonColor.y, frame.environment.horizonColor.z, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // 0 no shadows, 1 one tap, 2 four taps; far bodies, a few pixels per face, take one tap.
    const int quality = frame.environment.shadows && _shadowFbo ? (_softShadows ? 2 : 1) : 0;
    GlProgram& lit = _lit[quality];
    SetSceneUniforms(lit, frame);
    SetSceneUniforms(_hologram, frame);
    SetSceneUniforms(_litBody[quality], frame);
    if (quality > 1) SetSceneUniforms(_litBody[1], frame);
    // Bodies (near first) before the big static meshes such as the ground, which they hide.
    for (const BodyBatch& b : frame.bodyBatches) {
        GlProgram& p = _litBody[b.lod == BodyLod::Far ? std::min(quality, 1) : quality];
        p.Use();
        glUniform1f(p.Uniform("uUnlit"), b.material == MeshMaterial::Unlit ? 1.f : 0.f);
        DrawBodies(b, p, stats);
    }
    for (const MeshBatch& b : frame.opaque) {
        GlProgram& p = lit;
        p.Use();
        glUniform1f(p.Uniform("uUnlit"), b.material == MeshMaterial::Unlit ? 1.f : 0.f);
        DrawBatch(b, stats);
    }
    // Sky where nothing opaque was drawn: at the far plane, after everything that can hide it.
    glDepthMask(GL_FALSE);
    _sky.Use();
    const Mat4 inv = glm::inverse(cam.viewProjection);
    glUniformMatrix4fv(_sky.Uniform("uInvViewProj"), 1, GL_FALSE, &inv[0][0]);
    Uniform3(_sky.Uniform("uSky"), frame.environment.skyColor);
    Uniform3(_sky.Uniform("uHorizon"), frame.environment.horizonColor);
    glBindVertexArray(_skyVao);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_CULL_FACE);
    stats.drawCalls++;

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const MeshBatch& b : frame.transparent) {
        GlProgram& p = b.material == MeshMaterial::Hologram ? _hologram : lit;
        p.Use();
        glUniform1f(p.Uniform("uUnlit"), b.material == MeshMaterial::Unlit ? 1.f : 0.f);
        DrawBatch(b, stats);
    }
    QuadPass(frame, textures, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return stats;
}

void GlRenderer::QuadPass(const FrameData& frame, TextureCache& textures, RenderStats& stats) {
    if (frame.quadBatches.empty()) return;
    const size_t quads = frame.quadVertices.size() / 4;
    glBindVertexArray(_quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, _quadVbo);
    glBufferData(GL_ARRAY_BUFFER, frame.quadVertices.size() * sizeof(QuadVertex), frame.quadVertices.data(), GL_STREAM_DRAW);
    if (quads > _quadIndexCapacity) {
        _quadIndexCapacity = std::max(quads, _quadIndexCapacity * 2);
        std::vector<uint32_t> idx;
        idx.reserve(_quadIndexCapacity * 6);
        for (uint32_t q = 0; q < _quadIndexCapacity; ++q)
            for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(q * 4 + i);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * sizeof(uint32_t), idx.data(), GL_STATIC_DRAW);
    }
    glDisable(GL_CULL_FACE);
    _quad.Use();
    glUniformMatrix4fv(_quad.Uniform("uViewProj"), 1, GL_FALSE, &frame.camera.viewProjection[0][0]);
    Uniform3(_quad.Uniform("uCamPos"), frame.camera.position);
    Uniform3(_quad.Uniform("uFogColor"), frame.environment.horizonColor);
    glUniform2f(_quad.Uniform("uFog"), frame.environment.fog ? frame.environment.fogStart : 0.f,
                frame.environment.fog ? frame.environment.fogEnd : 0.f);
    glUniform1i(_quad.Uniform("uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    for (const QuadBatch& b : frame.quadBatches) {
        glBindTexture(GL_TEXTURE_2D, textures.Gl(b.texture));
        glDrawElements(GL_TRIANGLES, b.count * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<size_t>(b.first) * 6 * sizeof(uint32_t)));
        stats.drawCalls++;
        stats.quads += b.count;
    }
    glEnable(GL_CULL_FACE);
}
