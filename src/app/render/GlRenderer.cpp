#include "app/render/GlRenderer.h"

#include <algorithm>
#include <cstddef>

#include "app/render/BodyRig.h"
#include "app/render/MeshLibrary.h"
#include "app/render/Shaders.h"
#include "app/render/TextureCache.h"

namespace {
constexpr float ShadowRadius = 32.f;  // half the edge of the shadowed square around the view focus

void Uniform3(GLint loc, Vec3 v) { glUniform3f(loc, v.x, v.y, v.z); }
}  // namespace

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() {
    for (Mesh& m : _meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
        if (m.vat) glDeleteTextures(1, &m.vat);
    }
    glDeleteBuffers(1, &_instanceVbo);
    glDeleteVertexArrays(1, &_quadVao);
    glDeleteBuffers(1, &_quadVbo);
    glDeleteBuffers(1, &_quadIbo);
    glDeleteVertexArrays(1, &_skyVao);
    if (_shadowFbo) glDeleteFramebuffers(1, &_shadowFbo);
    if (_shadowTex) glDeleteTextures(1, &_shadowTex);
}

bool GlRenderer::Init(std::string& error) {
    const char* variants[2] = {"", "#define BODY\n"};
    for (int i = 0; i < 2; ++i) {
        const std::string v = variants[i];
        if (!_lit[i].Build("lit", Shaders::MeshVertex, Shaders::MeshFragment, v, error) ||
            !_hologram[i].Build("hologram", Shaders::MeshVertex, Shaders::MeshFragment, v + "#define HOLOGRAM\n", error) ||
            !_shadow[i].Build("shadow", Shaders::MeshVertex, Shaders::MeshFragment, v + "#define SHADOW\n", error))
            return false;
    }
    if (!_sky.Build("sky", Shaders::SkyVertex, Shaders::SkyFragment, "", error) ||
        !_quad.Build("quad", Shaders::QuadVertex, Shaders::QuadFragment, "", error))
        return false;

    glGenBuffers(1, &_instanceVbo);
    auto bindInstanceAttributes = [&]() {
        glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
        for (int a = 1; a <= 6; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
    };
    // Static kinds.
    for (int k = 0; k < StaticMeshCount; ++k) {
        Mesh m;
        // Shared corners: the shader shades each face flat from position derivatives, so
        // vertices need no per-face normal and can be indexed.
        const std::vector<Vec3> tris = MeshLibrary::Build(static_cast<MeshKind>(k));
        std::vector<Vec3> corners;
        std::vector<uint16_t> indices;
        for (const Vec3& v : tris) {
            auto it = std::find(corners.begin(), corners.end(), v);
            if (it == corners.end()) it = corners.insert(corners.end(), v);
            indices.push_back(static_cast<uint16_t>(it - corners.begin()));
        }
        m.indices = static_cast<int>(indices.size());
        glGenVertexArrays(1, &m.vao);
        glBindVertexArray(m.vao);
        glGenBuffers(1, &m.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, corners.size() * sizeof(Vec3), corners.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &m.ibo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
        bindInstanceAttributes();
        _meshes.push_back(m);
    }
    // Bodies: positions come from the baked texture, indexed by gl_VertexID.
    for (const BodyRig& rig : BodyRigs::All()) {
        Mesh m;
        m.indices = static_cast<int>(rig.indices.size());
        for (int i = 0; i < 3; ++i) m.slots[i] = rig.slotColors[i];
        glGenVertexArrays(1, &m.vao);
        glBindVertexArray(m.vao);
        glGenBuffers(1, &m.ibo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, rig.indices.size() * sizeof(uint16_t), rig.indices.data(), GL_STATIC_DRAW);
        bindInstanceAttributes();
        glGenTextures(1, &m.vat);
        glBindTexture(GL_TEXTURE_2D, m.vat);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, rig.vertexCount, rig.rows, 0, GL_RGBA, GL_FLOAT,
                     rig.vertexAnimation.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        _meshes.push_back(m);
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
    // Shadow the square around where the camera looks at the ground, snapped to whole texels so
    // shadows do not shimmer while the camera moves.
    const CameraView& cam = frame.camera;
    Vec3 focus = cam.position + cam.forward * 20.f;
    if (cam.forward.y < -0.05f) {
        const float t = std::min(-cam.position.y / cam.forward.y, 60.f);
        focus = cam.position + cam.forward * (t * 0.8f);
    }
    const Vec3 dir = glm::normalize(frame.environment.lightDirection);
    const Vec3 up = std::abs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    const float distance = 80.f;
    Mat4 view = glm::lookAtLH(focus - dir * distance, focus, up);
    const float texel = 2.f * ShadowRadius / std::max(_shadowSize, 1);
    Vec4 origin = view * Vec4(0, 0, 0, 1);
    const Vec2 snapped = glm::floor(Vec2(origin) / texel) * texel;
    view = glm::translate(Mat4(1.f), Vec3(snapped - Vec2(origin), 0.f)) * view;
    const Mat4 proj = glm::orthoLH_NO(-ShadowRadius, ShadowRadius, -ShadowRadius, ShadowRadius, 1.f, distance * 2.f);
    return proj * view;
}

void GlRenderer::DrawBatch(const MeshBatch& b, GlProgram& program, RenderStats& stats) {
    const Mesh& m = _meshes[b.mesh];
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    const size_t base = static_cast<size_t>(b.first) * sizeof(MeshInstance);
    for (int c = 0; c < 4; ++c)
        glVertexAttribPointer(1 + c, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + c * sizeof(Vec4)));
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(MeshInstance, color)));
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(MeshInstance, frame)));
    if (m.vat) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, m.vat);
        glUniform1i(program.Uniform("uVat"), 1);
        glUniform3fv(program.Uniform("uSlots"), 3, &m.slots[0].x);
    }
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
        GlProgram& p = _shadow[b.mesh >= StaticMeshCount ? 1 : 0];
        p.Use();
        glUniformMatrix4fv(p.Uniform("uViewProj"), 1, GL_FALSE, &_lightMatrix[0][0]);
        DrawBatch(b, p, stats);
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
    const bool shadows = env.shadows && _shadowFbo;
    glUniform1f(p.Uniform("uShadowOn"), shadows ? (_softShadows ? 2.f : 1.f) : 0.f);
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

    // Sky behind everything.
    glDepthMask(GL_FALSE);
    _sky.Use();
    const Mat4 inv = glm::inverse(cam.viewProjection);
    glUniformMatrix4fv(_sky.Uniform("uInvViewProj"), 1, GL_FALSE, &inv[0][0]);
    Uniform3(_sky.Uniform("uSky"), frame.environment.skyColor);
    Uniform3(_sky.Uniform("uHorizon"), frame.environment.horizonColor);
    glBindVertexArray(_skyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.drawCalls++;
    glDepthMask(GL_TRUE);

    for (int i = 0; i < 2; ++i) {
        SetSceneUniforms(_lit[i], frame);
        SetSceneUniforms(_hologram[i], frame);
    }
    for (const MeshBatch& b : frame.opaque) {
        GlProgram& p = _lit[b.mesh >= StaticMeshCount ? 1 : 0];
        p.Use();
        glUniform1f(p.Uniform("uUnlit"), b.material == MeshMaterial::Unlit ? 1.f : 0.f);
        DrawBatch(b, p, stats);
    }
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const MeshBatch& b : frame.transparent) {
        const int body = b.mesh >= StaticMeshCount ? 1 : 0;
        GlProgram& p = b.material == MeshMaterial::Hologram ? _hologram[body] : _lit[body];
        p.Use();
        glUniform1f(p.Uniform("uUnlit"), b.material == MeshMaterial::Unlit ? 1.f : 0.f);
        DrawBatch(b, p, stats);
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
