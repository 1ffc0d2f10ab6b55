#pragma once
// Shows the start-train button (Enable true, with the start action) when the player enters the start
// zone; both empty when the player leaves it or the upgrade phase stops.
#include <functional>
#include <utility>

struct StartTrainButtonData {
    bool Enable = false;
    std::function<void()> OnClick;  // may be empty

    StartTrainButtonData() = default;
    StartTrainButtonData(std::function<void()> onClick, bool enable) : Enable(enable), OnClick(std::move(onClick)) {}
};
