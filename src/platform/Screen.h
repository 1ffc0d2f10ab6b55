#pragma once
// Size of the game's drawable area in pixels, set by the host (window size) or by a headless run.
// Screen coordinates across the engine: pixels, origin at the bottom-left corner, x right, y up.
// The host converts window events (top-left origin) with y = height - windowY.
//
// The safe area is the part of the screen no notch, camera hole or rounded corner covers: the host
// sets its insets (pixels from each edge) and canvases lay their elements out inside it.

// Pixels taken from each edge of the screen.
struct ScreenInsets {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const ScreenInsets&) const = default;
};

// A rectangle of the screen in pixels, x, y its bottom-left corner.
struct ScreenArea {
    float x = 0, y = 0, width = 0, height = 0;
};

class Screen {
public:
    static int width() { return _width; }
    static int height() { return _height; }
    static void SetSize(int width, int height);

    static const ScreenInsets& safeAreaInsets() { return _insets; }
    // Negative insets count as 0.
    static void SetSafeAreaInsets(const ScreenInsets& insets);
    // The screen less the insets; at least one pixel each way, even when the insets overlap.
    static ScreenArea safeArea();

    // Density-independent pixels: the safe area's short side is ShortSideDp, as on a usual phone held
    // either way. The UI scales by the same rule (its short side is a fixed number of canvas units),
    // so a size in dp is the same share of the screen in portrait, landscape and fullscreen.
    static constexpr float ShortSideDp = 360.f;
    // The smallest touch target a finger hits reliably.
    static constexpr float MinTouchTargetDp = 48.f;
    static float PixelsPerDp();

private:
    static inline int _width = 1080;  // headless default: a portrait phone
    static inline int _height = 1920;
    static inline ScreenInsets _insets;
};
