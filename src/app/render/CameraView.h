#pragma once
// The matrices the renderer draws one frame with. Left-handed world: +x right, +y up, +z forward;
// clip space is OpenGL's (-1..1 depth).
#include "platform/Math.h"

struct CameraView {
    Mat4 view{1.f};
    Mat4 projection{1.f};
    Mat4 viewProjection{1.f};
    Vec3 position{0.f};
    Vec3 forward{0.f, 0.f, 1.f};
    float nearPlane = 0.3f;
    float farPlane = 300.f;
    int width = 1;   // viewport in pixels
    int height = 1;

    // A perspective camera at `eye` looking at `target`; fovY in degrees.
    static CameraView LookAt(Vec3 eye, Vec3 target, float fovY, int width, int height, float nearPlane = 0.3f,
                             float farPlane = 300.f);
    // False when the sphere lies wholly outside the view frustum.
    bool SphereVisible(Vec3 center, float radius) const;
    // Radius in pixels on screen of a sphere in front of the camera.
    float PixelRadius(Vec3 center, float radius) const;
    // Pixel position (origin top left) of a world point, and its depth along the view axis (< 0 behind).
    Vec3 WorldToScreen(Vec3 world) const;
};
