#pragma once
// One upgrade line of an upgrade screen: the level as lit points and a buy button.
#include <functional>

#include "platform/Handle.h"
#include "ui/MultyButton.h"
#include "ui/PointsProgressBar.h"
#include "util/View.h"

class UpgradeSlotGUI : public View {
public:
    // Scene data.
    Handle<PointsProgressBar> _progress;
    Handle<MultyButton> _button;

    // Note the order: isMax before isPurchasable.
    void UpdateData(std::function<void()> onUpgrade, int level, int price, bool isMax, bool isPurchasable);
};
