#pragma once
// Paints the scene's screen-space UI (UiModule's draw list of images and texts, back to front) into
// an ImGui draw list, in drawable pixels. Sizes already include each canvas's scale factor.
#include <string>

struct ImDrawList;
struct ImFont;
class Scene;
class TextureCache;

class UiPainter {
public:
    UiPainter(TextureCache& textures, ImFont* regular, ImFont* bold)
        : _textures(textures), _regular(regular), _bold(bold) {}
    // `screenHeight` flips the UI's bottom-left origin to ImGui's top-left one. Returns items drawn.
    int Paint(const Scene& scene, ImDrawList& list, float screenHeight);

private:
    TextureCache& _textures;
    ImFont* _regular;
    ImFont* _bold;
};
