#pragma once
// Size of the game's drawable area in pixels, set by the host (window size) or by a headless run.
// Screen coordinates across the engine: pixels, origin at the bottom-left corner, x right, y up.
// The host converts window events (top-left origin) with y = height - windowY.
class Screen {
public:
    static int width() { return _width; }
    static int height() { return _height; }
    static void SetSize(int width, int height);

private:
    static inline int _width = 1080;  // headless default: a portrait phone
    static inline int _height = 1920;
};
