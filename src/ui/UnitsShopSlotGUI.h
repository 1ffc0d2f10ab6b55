#pragma once
// One hire line of the units shop: a button that is always shown, an active or an inactive price
// label, an overlay when the hire is not affordable and a badge when no more units can be hired.
#include <functional>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "util/View.h"

class UnitsShopSlotGUI : public Component {
public:
    // Scene data.
    Handle<Text> _activePrice;
    Handle<Text> _inactivePrice;
    Handle<View> _max;
    Handle<View> _inactiveFront;
    Handle<Button> _button;

    void UpdateData(int price, std::function<void()> onInteract, bool isPurchasable, bool isMax);
};
