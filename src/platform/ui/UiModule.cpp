/*
 * Lays out the canvas trees and uses that one walk both to build the draw list and to find what
 * lies under a pointer, so hits match what is drawn. Every frame start turns touch and mouse state
 * into PointerDown, PointerMove and PointerUp calls. The down picks the objects for press, click
 * and drag and keeps them by handle in `_pointers`; later moves and the up use these instead of
 * searching for new receivers. The up removes the entry.
 */
#include "platform/ui/UiModule.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/HookGuard.h"
#include "platform/input/InputDevices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Text.h"

void UiModule::Register(Canvas* canvas) {
    // Registering a canvas twice keeps one entry, otherwise it would be walked and drawn twice.
    for (auto& h : _canvases)
        if (h.Get() == canvas) return;
    _canvases.emplace_back(canvas);
}

void UiModule::Unregister(Canvas* canvas) {
    // Handles whose canvas is already gone are dropped in the same pass.
    std::erase_if(_canvases, [canvas](const Handle<Canvas>& h) { return !h || h.Get() == canvas; });
}

std::vector<Canvas*> UiModule::RootCanvases() const {
    std::vector<Canvas*> out;
    for (auto& h : _canvases)
        if (Canvas* c = h.Get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // The stable sort keeps canvases of equal sortingOrder in the order they were registered.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

namespace {
struct NodeState {
    UiRect rect;
    UiMapping mapping;
    float alpha = 1.f;
    bool blocksRaycasts = true;
};

UiRect ToScreen(const UiRect& r, const UiMapping& m) {
    const Vec2 a = m.Apply(r.min()), b = m.Apply(r.max());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Depth first from a canvas object, skipping inactive objects; calls visit(object, state) in draw order.
template <class Visit>
void WalkNode(GameObject& go, const NodeState& parent, bool isRoot, const Canvas& canvas, Visit& visit) {
    // Testing the object's own flag is enough below the root, since the walk never goes down into
    // an inactive object.
    if (!go.activeSelf()) return;
    NodeState s = parent;
    // The root keeps the rect and mapping its canvas gave. An object without a RectTransform hands
    // its parent's layout on unchanged, which matches parentRect() skipping such objects.
    if (!isRoot)
        if (const RectTransform* rt = go.GetComponent<RectTransform>()) {
            s.rect = rt->LocalRectIn(parent.rect);
            s.mapping = rt->MappingIn(parent.rect, parent.mapping);
        }
    for (const CanvasGroup* g : go.GetComponents<CanvasGroup>())
        if (g->enabled()) {
            // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. Once a group has turned
            // blocksRaycasts off, no group below it can turn it on again.
            s.alpha *= g->alpha;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
        }
    visit(go, s, canvas);
    for (Transform* child : go.transform().children()) WalkNode(*child->gameObject(), s, false, canvas, visit);
}
}  // namespace

template <class Visit>
void UiModule::Walk(Visit&& visit) const {
    for (Canvas* c : RootCanvases()) {
        NodeState root;
        root.rect = c->RootRect();
        root.mapping = c->RootMapping();
        WalkNode(*c->gameObject(), root, true, *c, visit);
    }
}

std::vector<UiRaycastResult> UiModule::RaycastAll(Vec2 point) const {
    std::vector<UiRaycastResult> hits;
    int depth = 0;
    Walk([&](GameObject& go, const NodeState& s, const Canvas& canvas) {
        // Counted for every visited object before any test and carried on from canvas to canvas,
        // so of two hits with equal sortingOrder the one visited later, which is drawn on top, has
        // the higher depth.
        ++depth;
        if (!s.blocksRaycasts) return;
        for (Graphic* g : go.GetComponents<Graphic>()) {
            if (!g->raycastTarget || !g->enabled()) continue;
            if (!ToScreen(s.rect, s.mapping).Contains(point)) continue;
            hits.push_back({&go, g, const_cast<Canvas*>(&canvas), canvas.sortingOrder, depth});
        }
    });
    std::stable_sort(hits.begin(), hits.end(), [](const UiRaycastResult& a, const UiRaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    return hits;
}

std::vector<UiDrawItem> UiModule::BuildDrawList() const {
    std::vector<UiDrawItem> items;
    Walk([&](GameObject& go, const NodeState& s, const Canvas& canvas) {
        // This skips only the one object. Its children are still visited, but a zero alpha carried
        // down keeps them at zero too.
        if (s.alpha <= 0.f) return;
        const UiRect screen = ToScreen(s.rect, s.mapping);
        Vec4 tint(1.f);
        // The button may sit on a parent of the graphic it tints. Only the object holding
        // targetGraphic takes the tint, so a caption on another child keeps its own colour.
        if (const Button* b = go.GetComponentInParent<Button>(); b && b->enabled())
            if (const Graphic* target = b->targetGraphic.Get(); target && target->gameObject() == &go)
                tint = b->CurrentTint();
        for (const Graphic* g : go.GetComponents<Graphic>()) {
            if (!g->enabled()) continue;
            UiDrawItem item;
            item.rect = screen;
            item.color = g->color * tint;
            item.color.w *= s.alpha;
            item.sortingOrder = canvas.sortingOrder;
            if (auto* img = dynamic_cast<const Image*>(g)) {
                item.kind = UiDrawItem::Kind::Image;
                item.image = img;
            } else if (auto* txt = dynamic_cast<const Text*>(g)) {
                item.kind = UiDrawItem::Kind::Text;
                item.text = txt;
                // The mapping's scale holds the canvas scale and every local scale on the way
                // down: size 36 at scale 0.5 gives 18 pixels. abs keeps the size positive when the
                // element is flipped.
                item.fontSizePixels = txt->fontSize * std::abs(s.mapping.scale.y);
            } else {
                // Graphics of other kinds are not drawn here, though RaycastAll can still hit
                // them.
                continue;
            }
            items.push_back(item);
        }
    });
    return items;
}

namespace {
// The first object from `go` up the parents with an active, enabled component implementing I.
template <class I>
GameObject* HandlerObject(GameObject* go) {
    // A disabled handler does not end the search, so the event can pass to a parent. A null `go`
    // gives null.
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        for (auto& c : t->gameObject()->components())
            if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return t->gameObject();
    return nullptr;
}

// Calls fn on every active, enabled component of `go` implementing I.
template <class I, class Fn>
void Execute(GameObject* go, const char* hook, Fn&& fn) {
    if (!go) return;
    // The targets are gathered as handles before any handler runs, because a handler may add or
    // destroy components and so change the list being looped over. Each one is checked again just
    // before its call.
    std::vector<Handle<Component>> targets;
    for (auto& c : go->components())
        if (dynamic_cast<I*>(c.get())) targets.emplace_back(c.get());
    // A handler that throws is logged like any other hook; the frame and the other handlers go on.
    for (auto& h : targets)
        if (Component* c = h.Get(); c && c->isActiveAndEnabled())
            GuardedHook(c, hook, [&] { fn(*dynamic_cast<I*>(c)); });
}
}  // namespace

GameObject* UiModule::TopMost(Vec2 position) const {
    auto hits = RaycastAll(position);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

UiModule::PointerState* UiModule::Find(int id) {
    // The returned pointer goes into the vector and is valid only until `_pointers` grows or loses
    // an entry.
    for (auto& p : _pointers)
        if (p.id == id) return &p;
    return nullptr;
}

void UiModule::PointerDown(int id, Vec2 position) {
    // An id that is still down is released first, so there is at most one state per id.
    if (Find(id)) PointerUp(id, position);
    PointerState p;
    p.id = id;
    p.data.pointerId = id;
    p.data.position = p.data.pressPosition = position;
    GameObject* enter = TopMost(position);
    p.data.pointerEnter = enter;
    GameObject* down = HandlerObject<IPointerDownHandler>(enter);
    GameObject* click = HandlerObject<IPointerClickHandler>(enter);
    // With no down handler the click object counts as pressed, so it can still receive OnPointerUp
    // if it implements that.
    p.press = down ? down : click;
    p.click = click;
    p.drag = HandlerObject<IDragHandler>(enter);
    p.data.pointerPress = p.press.Get();
    _pointers.push_back(p);
    // The state is stored before the handlers run, and they read a copy that does not depend on
    // the vector.
    const PointerEventData data = p.data;
    Execute<IPointerDownHandler>(down, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void UiModule::PointerMove(int id, Vec2 position) {
    PointerState* p = Find(id);
    // A pointer that is not down, or has not moved, sends no drag.
    if (!p || position == p->data.position) return;
    p->data.delta = position - p->data.position;
    p->data.position = position;
    const PointerEventData data = p->data;
    Execute<IDragHandler>(p->drag.Get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
}

void UiModule::PointerUp(int id, Vec2 position) {
    PointerState* found = Find(id);
    if (!found) return;
    // The state is copied and erased before the handlers run, so for them this pointer is already
    // up.
    PointerState p = *found;
    std::erase_if(_pointers, [id](const PointerState& s) { return s.id == id; });
    p.data.delta = position - p.data.position;
    p.data.position = position;
    GameObject* enter = TopMost(position);
    p.data.pointerEnter = enter;
    const PointerEventData data = p.data;
    Execute<IPointerUpHandler>(p.press.Get(), "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Handler objects are compared, not graphics: pressing a button's caption and lifting over its
    // background still clicks. The search comes after OnPointerUp, so a handler disabled there
    // gets no click.
    GameObject* clickNow = HandlerObject<IPointerClickHandler>(enter);
    if (clickNow && p.click.Get() == clickNow)
        Execute<IPointerClickHandler>(clickNow, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

void UiModule::OnFrameBegin(float) {
    const InputDevices& in = InputDevices::Current();
    const auto touches = in.touchscreen.touches();
    for (const Touch& t : touches) {
        // Lifted and put down again between two frames under the same id: the old contact ends first,
        // where it was last seen, and the new one stays down.
        const bool reused = t.began && t.ended && t.pressed;
        if (reused)
            if (const PointerState* old = Find(t.id)) PointerUp(t.id, Vec2(old->data.position));
        if (t.began) {
            // Down where the finger touched, then after it if it moved before this frame saw it.
            PointerDown(t.id, t.startPosition);
        }
        // A finger that touched at x = 100 and is seen at 130 goes down at 100 and then drags by
        // 30.
        PointerMove(t.id, t.position);
        // A tap that begins and ends within one frame has had its down above, so it still clicks.
        if (t.ended && !reused) PointerUp(t.id, t.position);
    }
    // Fingers that vanished without an end (devices reset) are released where they were.
    for (size_t i = 0; i < _pointers.size();) {
        const PointerState& p = _pointers[i];
        if (p.id >= 0 && !in.touchscreen.Find(p.id)) {
            // PointerUp erases this entry, so the index stays where it is and the next entry moves
            // into it. The arguments are passed by value and outlive `p`. The mouse, with its
            // negative id, is left to the code below.
            PointerUp(p.id, p.data.position);
            continue;
        }
        ++i;
    }
    const ButtonState& left = in.mouse.leftButton();
    constexpr int kMouse = -1;
    if (left.wentDown) PointerDown(kMouse, in.mouse.position());
    else if (left.held) PointerMove(kMouse, in.mouse.position());
    // The second test releases a mouse pointer whose button is no longer held although no release
    // was reported.
    if (left.wentUp || (!left.held && Find(kMouse))) PointerUp(kMouse, in.mouse.position());
}
