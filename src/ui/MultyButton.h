#pragma once
// A buy button with three faces: buyable (`_active`, with the price), too expensive (`_disabled`, with
// the price) and fully upgraded (`_max`). Every Enable rebuilds the faces from its arguments and
// replaces the click action, so listeners never stack.
#include <functional>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "util/View.h"

class MultyButton : public Component {
public:
    // Scene data.
    Handle<Text> _priceText;
    Handle<Text> _priceText_Disabld;
    Handle<View> _max;
    Handle<View> _disabled;
    Handle<Button> _active;

    void Enable(std::function<void()> onInteract, int price, bool isPurchasable, bool isMax);
};
