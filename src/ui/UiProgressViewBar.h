#pragma once
// The bar of the level progress view: its width is the fraction of the width it had at creation,
// with the current and next level numbers beside it.
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UiProgressData.h"

class UiProgressViewBar : public Component {
public:
    // Scene data.
    Handle<Text> _currentLevelText;
    Handle<Text> _nextLevelText;
    Handle<RectTransform> _bar;

    void Awake() override;
    void UpdateData(const UiProgressData& data);
    float totalBarLength() const { return _totalBarLength; }

private:
    float _totalBarLength = 0.f;
};
