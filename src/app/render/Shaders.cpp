/*
 * Holds the GLSL text for the mesh, sky, world quad and UI programs as vertex and fragment pairs.
 * The mesh pair and the quad fragment shader are each compiled in several variants chosen by
 * defines, so one string yields several programs. A pair is joined by its varyings, whose names
 * and types must match, and the attribute locations are fixed in the text, so vertex array setup
 * has to follow them. Meshes and quads carry world positions to the fragment stage and fade into
 * fog by the same formula.
 */
#include "app/render/Shaders.h"

namespace Shaders {
// The instance matrix arrives as four column vectors in locations 1 to 4, and BODY leaves them
// unread. SHADOW removes the varyings here and in the fragment shader, so both stages need the
// same define.
const char* MeshVertex = R"(
precision highp float;
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 iM0;
layout(location = 2) in vec4 iM1;
layout(location = 3) in vec4 iM2;
layout(location = 4) in vec4 iM3;
layout(location = 5) in vec4 iColor;
uniform mat4 uViewProj;
#ifndef SHADOW
uniform mat4 uLightViewProj;
out vec3 vWorld;
out vec4 vColor;
out vec4 vLight;
#endif
void main() {
#ifdef BODY
    // Bodies come posed: world-space positions, and the colour per vertex in iColor's slot.
    vec4 world = vec4(aPos, 1.0);
#else
    vec4 world = mat4(iM0, iM1, iM2, iM3) * vec4(aPos, 1.0);
#endif
    vec4 color = iColor;
#ifndef SHADOW
    vWorld = world.xyz;
    vColor = color;
    vLight = uLightViewProj * world;
#endif
    gl_Position = uViewProj * world;
}
)";

// GLSL ES does not read an undefined name in #if as 0, so SHADOW_TAPS needs a value whenever
// SHADOW is not defined. The normal is flipped towards the camera, so both sides of a face are
// shaded. Points outside the shadow map count as lit, and faces turned from the light skip the
// lookup because ndl is 0 anyway. The depth bias grows from 0.0008 facing the light to 0.0028 at
// grazing angles. Fog applies only if uFog.y exceeds uFog.x, which also prevents a division by
// zero; a quarter of the way in, its weight is about 0.16.
const char* MeshFragment = R"(
precision highp float;
#ifdef SHADOW
void main() {}
#else
in vec3 vWorld;
in vec4 vColor;
in vec4 vLight;
uniform vec3 uCamPos;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbSky;
uniform vec3 uAmbGround;
uniform vec3 uFogColor;
uniform vec2 uFog;
uniform float uUnlit;
uniform vec2 uShadowTexel;
uniform vec3 uTint;
uniform float uTime;
uniform highp sampler2DShadow uShadow;
out vec4 oColor;

// SHADOW_TAPS (0, 1 or 4) is a compile-time choice: the software rasteriser runs both sides of a
// branch on a uniform, so a uniform switch would pay for four taps everywhere.
#if SHADOW_TAPS > 0
float Shadow(vec3 n) {
    vec3 c = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (c.x < 0.0 || c.x > 1.0 || c.y < 0.0 || c.y > 1.0 || c.z > 1.0) return 1.0;
    float bias = 0.0008 + 0.002 * (1.0 - max(dot(n, -uLightDir), 0.0));
#if SHADOW_TAPS == 1
    return texture(uShadow, vec3(c.xy, c.z - bias));
#else
    float s = 0.0;
    s += texture(uShadow, vec3(c.xy + vec2(-0.7, -0.3) * uShadowTexel, c.z - bias));
    s += texture(uShadow, vec3(c.xy + vec2(0.3, -0.7) * uShadowTexel, c.z - bias));
    s += texture(uShadow, vec3(c.xy + vec2(0.7, 0.3) * uShadowTexel, c.z - bias));
    s += texture(uShadow, vec3(c.xy + vec2(-0.3, 0.7) * uShadowTexel, c.z - bias));
    return s * 0.25;
#endif
}
#endif

void main() {
    // Flat shading: the face normal from the screen-space derivatives of the world position.
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    vec3 toCam = uCamPos - vWorld;
    if (dot(n, toCam) < 0.0) n = -n;
    vec3 color;
    float alpha = vColor.a;
#ifdef HOLOGRAM
    float rim = 1.0 - abs(dot(n, normalize(toCam)));
    float scan = 0.82 + 0.18 * sin(vWorld.y * 28.0 - uTime * 3.0);
    color = uTint * vColor.rgb * (0.85 + 0.6 * rim);
    alpha = clamp(vColor.a * (0.8 + 0.6 * rim) * scan, 0.0, 1.0);
#else
    if (uUnlit > 0.5) {
        color = vColor.rgb;
    } else {
        float ndl = max(dot(n, -uLightDir), 0.0);
#if SHADOW_TAPS > 0
        float lit = ndl > 0.0 ? Shadow(n) : 1.0;
#else
        float lit = 1.0;
#endif
        vec3 ambient = mix(uAmbGround, uAmbSky, n.y * 0.5 + 0.5);
        color = vColor.rgb * (ambient + uLightColor * ndl * lit);
    }
#endif
    if (uFog.y > uFog.x) {
        float f = clamp((length(toCam) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
        color = mix(color, uFogColor, f * f * (3.0 - 2.0 * f));
    }
    oColor = vec4(color, alpha);
}
#endif
)";

// Needs no vertex buffer: ids 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3), one triangle that covers
// the screen. Depth 0.9999 keeps it just inside the far plane.
const char* SkyVertex = R"(
precision highp float;
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 0.9999, 1.0);
}
)";

// Unprojects the pixel on the near and far planes to get its view direction. At or below level the
// colour is uHorizon; it reaches uSky once dir.y is about 0.45.
const char* SkyFragment = R"(
precision highp float;
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uSky;
uniform vec3 uHorizon;
out vec4 oColor;
void main() {
    vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    float t = clamp(dir.y * 2.2, 0.0, 1.0);
    oColor = vec4(mix(uHorizon, uSky, sqrt(t)), 1.0);
}
)";

const char* QuadVertex = R"(
precision highp float;
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vUv = aUv;
    vColor = aColor;
    vWorld = aPos;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The GROUND_SHADOW dot is full strength out to 0.375 of the radius, then falls linearly to 0 at
// the edge. Fog changes colour but not alpha.
const char* QuadFragment = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTex;
uniform vec3 uCamPos;
uniform vec3 uFogColor;
uniform vec2 uFog;
out vec4 oColor;
void main() {
#ifdef GROUND_SHADOW
    // The particle texture's soft dot, computed: no texture fetch per pixel.
    vec4 c = vec4(vColor.rgb, vColor.a * clamp(1.6 - 1.6 * length(vUv * 2.0 - 1.0), 0.0, 1.0));
#else
    vec4 c = texture(uTex, vUv) * vColor;
#endif
    if (c.a < 0.01) discard;
    if (uFog.y > uFog.x) {
        float f = clamp((length(uCamPos - vWorld) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
        c.rgb = mix(c.rgb, uFogColor, f * f * (3.0 - 2.0 * f));
    }
    oColor = c;
}
)";

const char* UiVertex = R"(
precision highp float;
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProj * vec4(aPos, 0.0, 1.0);
}
)";

const char* UiFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = vColor * texture(uTex, vUv); }
)";
}  // namespace Shaders
