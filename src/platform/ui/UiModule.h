#pragma once
// The UI of one scene: its canvases, the pointer dispatch and what the renderer draws.
//
// Pointers: at every frame start (after the input devices latched) each finger of the touchscreen and
// the left mouse button is routed: down -> IPointerDownHandler of the top-most element under it (or its
// parents), moves while held -> IDragHandler found at the down, up -> IPointerUpHandler of the object that
// took the down, then IPointerClickHandler when lifted over the same element. Headless runs do the same,
// so a test or bot clicks a Button by touching its rectangle. Hosts must not feed mouse events that
// mirror touches (SDL_TOUCH_MOUSEID), or a finger counts twice.
//
// Draw list: BuildDrawList() returns the visible Images and Texts, back to front: canvases by
// sortingOrder, then hierarchy order (later children on top). Each item carries its screen rectangle in
// pixels (bottom-left origin; a top-left renderer uses y' = Screen::height() - y - height), its final
// colour (graphic colour x button tint x canvas-group alpha) and the font size in pixels.
#include <vector>

#include "platform/Handle.h"
#include "platform/Scene.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

class Canvas;
class Graphic;
class Image;
class Text;

struct UiRaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    int depth = 0;  // draw order within the canvas; higher is drawn later (on top)
};

struct UiDrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    const Image* image = nullptr;  // Kind::Image: sprite, type, fillMethod, fillOrigin, fillAmount
    const Text* text = nullptr;    // Kind::Text: text, alignment, bold
    UiRect rect;                   // screen pixels, bottom-left origin
    Vec4 color{1.f};
    float fontSizePixels = 0.f;    // Kind::Text
    int sortingOrder = 0;
};

class UiModule : public SceneModule {
public:
    explicit UiModule(Scene& scene) : _scene(scene) {}

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    // Root canvases in drawing order (lowest sortingOrder first).
    std::vector<Canvas*> RootCanvases() const;

    // Every element under the screen point that takes pointers, top-most first.
    std::vector<UiRaycastResult> RaycastAll(Vec2 screenPoint) const;
    std::vector<UiDrawItem> BuildDrawList() const;

    void OnFrameBegin(float dt) override;

private:
    struct PointerState {
        int id = 0;
        PointerEventData data;
        Handle<GameObject> press;    // object whose down handlers ran (or the click target)
        Handle<GameObject> click;    // click target at the down
        Handle<GameObject> drag;     // drag target at the down
    };
    template <class Visit>
    void Walk(Visit&& visit) const;
    void PointerDown(int id, Vec2 position);
    void PointerMove(int id, Vec2 position);
    void PointerUp(int id, Vec2 position);
    PointerState* Find(int id);
    GameObject* TopMost(Vec2 position) const;

    Scene& _scene;
    std::vector<Handle<Canvas>> _canvases;
    std::vector<PointerState> _pointers;
};
