#include "ui/UiProgressViewBar.h"

#include <string>

void UiProgressViewBar::Awake() {
    if (_bar) _totalBarLength = _bar->rect().width;
}

void UiProgressViewBar::UpdateData(const UiProgressData& data) {
    if (_bar) {
        // Change the size on x so that the laid-out width is the target, whatever the anchors.
        const float target = _totalBarLength * data.ProgressProc;
        _bar->sizeDelta.x += target - _bar->rect().width;
    }
    if (_currentLevelText) _currentLevelText->text = std::to_string(data.CurrentLevel);
    if (_nextLevelText) _nextLevelText->text = std::to_string(data.NextLevel);
}
