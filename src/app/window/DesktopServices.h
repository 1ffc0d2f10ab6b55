#pragma once
// Haptics, the browser and sound through SDL while the window lives (released before SDL shuts
// down). Without an audio device the game stays silent.
struct DesktopServices {
    DesktopServices();
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;
};
