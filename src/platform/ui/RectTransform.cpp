/*
 * Works out UI layout on demand and stores no result. Each query goes through RootLayout, which
 * climbs from parent to parent up to the canvas, takes its rect and mapping, and then applies
 * LocalRectIn and MappingIn once per node on the way back down. A change to a parent's fields
 * therefore shows in the next query.
 */
#include "platform/ui/RectTransform.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"

// The search starts at the parent object because GetComponentInParent also looks at the object it
// is called on. Started here, it would return this same node and RootLayout would recurse without
// end.
RectTransform* RectTransform::parentRect() const {
    const Transform* p = transform().parent();
    return p ? p->gameObject()->GetComponentInParent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

UiRect RectTransform::LocalRectIn(const UiRect& parent) const {
    const Vec2 aMin = parent.min() + anchorMin * parent.size();
    const Vec2 aMax = parent.min() + anchorMax * parent.size();
    // Stretched anchors 0 to 1 in a parent 1000 wide with sizeDelta -40 give a width of 960; with
    // pivot 0.5 the rectangle then starts at x = -480.
    const Vec2 size = (aMax - aMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

UiMapping RectTransform::MappingIn(const UiRect& parent, const UiMapping& parentMapping) const {
    const Vec2 aMin = parent.min() + anchorMin * parent.size();
    const Vec2 aMax = parent.min() + anchorMax * parent.size();
    const Vec3 lp = transform().localPosition();
    const Vec3 ls = transform().localScale();
    const Vec2 origin = aMin + (aMax - aMin) * pivot + anchoredPosition + Vec2(lp.x, lp.y);
    UiMapping m;
    // The node's own scale is left out of the offset, so scaling keeps the pivot in place. An
    // origin of 30 under a parent with offset 540 and scale 2 lands at pixel 600.
    m.offset = parentMapping.Apply(origin);
    m.scale = parentMapping.scale * Vec2(ls.x, ls.y);
    return m;
}

namespace {
// The root's rect and mapping, or false when the chain reaches no canvas.
bool RootLayout(const RectTransform& node, UiRect& rect, UiMapping& mapping) {
    const RectTransform* parent = node.parentRect();
    // Only the topmost RectTransform is asked for a Canvas, so one further down is laid out like
    // any other node.
    if (!parent) {
        const Canvas* c = node.gameObject()->GetComponent<Canvas>();
        if (!c) return false;
        rect = c->RootRect();
        mapping = c->RootMapping();
        return true;
    }
    UiRect parentRect;
    UiMapping parentMapping;
    if (!RootLayout(*parent, parentRect, parentMapping)) return false;
    rect = node.LocalRectIn(parentRect);
    mapping = node.MappingIn(parentRect, parentMapping);
    return true;
}
}  // namespace

UiRect RectTransform::rect() const {
    UiRect r;
    UiMapping m;
    if (RootLayout(*this, r, m)) return r;
    // Without a canvas the parent is an empty rectangle, the anchor box has no size and the result
    // is just sizeDelta.
    return LocalRectIn(UiRect{});
}

UiMapping RectTransform::ScreenMapping() const {
    UiRect r;
    UiMapping m;
    // The result can be ignored: on failure the mapping keeps its defaults, offset 0 and scale 1.
    RootLayout(*this, r, m);
    return m;
}

UiRect RectTransform::ScreenRect() const {
    UiRect r;
    UiMapping m;
    if (!RootLayout(*this, r, m)) return {};
    const Vec2 a = m.Apply(r.min());
    const Vec2 b = m.Apply(r.max());
    // A negative scale swaps the corners. With a.x = 300 and b.x = 100 the rectangle starts at 100
    // and is 200 wide.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Vec2 RectTransform::ScreenPivot() const { return ScreenMapping().Apply(Vec2(0.f)); }

bool RectTransform::ScreenPointToLocalPoint(Vec2 screenPoint, Vec2& localPoint) const {
    UiRect r;
    UiMapping m;
    // Inverse divides by the scale, so a node scaled to zero on either axis has no local point.
    if (!RootLayout(*this, r, m) || m.scale.x == 0.f || m.scale.y == 0.f) return false;
    localPoint = m.Inverse(screenPoint);
    return true;
}
