#pragma once
// A perspective camera. The main camera is the first enabled camera tagged "MainCamera".
//
// Conventions (the world is left-handed: +x right, +y up, +z forward):
//   screen points are pixels with the origin at the bottom-left corner of the screen and y up (as in
//   Screen, the input devices and the UI tree); the z
//   of a screen point is the depth in world units along the camera's forward axis (negative = behind);
//   ViewMatrix() maps world space to a right-handed GL eye space (x right, y up, looking down -z) by
//   flipping z, and ProjectionMatrix() is the usual GL perspective (clip z in [-w, w]). So
//   clip = ProjectionMatrix() * ViewMatrix() * vec4(world, 1) can be fed to GL as is; the flip does not
//   mirror the image, so a triangle keeps on screen the winding it shows to the camera in the world.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ray.h"

struct PixelRect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
};

class Camera : public Component {
public:
    // Scene data.
    float fieldOfView = 60.f;     // vertical, degrees
    float nearClipPlane = 0.3f;   // world units
    float farClipPlane = 1000.f;  // world units

    // The screen size in pixels: the same as Screen (platform/Screen.h); SetScreenSize is Screen::SetSize.
    static void SetScreenSize(int width, int height);
    static int screenWidth();
    static int screenHeight();

    // The first active and enabled camera tagged "MainCamera" in the active scene (creation order), or null.
    static Camera* main();

    // Pixel rectangle this camera draws into; the whole screen unless set.
    PixelRect pixelRect() const;
    void SetPixelRect(PixelRect rect);
    void ResetPixelRect() { _hasRect = false; }
    float aspect() const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    // World point -> (pixel x, pixel y, depth along forward).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // (pixel x, pixel y, depth along forward) -> world point.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // Ray from the near plane through the pixel; the z of `screen` is ignored.
    Ray ScreenPointToRay(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const { return ScreenPointToRay(Vec3(screen, 0.f)); }

    void OnEnable() override;
    void OnDisable() override;

private:
    // Direction (not normalised, unit depth) in world space through the pixel.
    Vec3 PixelDirection(Vec2 screen) const;

    bool _hasRect = false;
    PixelRect _rect;
};
