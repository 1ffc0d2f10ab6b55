#include "ui/PointsProgressBar.h"

void PointsProgressBar::SetValue(int level) {
    for (size_t i = 0; i < _points.size(); ++i) {
        View* point = _points[i].Get();
        if (!point) continue;
        // A point listed twice takes the index of its first place in the list.
        size_t index = i;
        for (size_t j = 0; j < i; ++j)
            if (_points[j].Get() == point) {
                index = j;
                break;
            }
        point->SetActive(static_cast<long long>(index) < static_cast<long long>(level) + 1);
    }
}
