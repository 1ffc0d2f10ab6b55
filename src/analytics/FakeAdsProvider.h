#pragma once
// The default ads provider: always available, and every advertisement succeeds at once.
#include "analytics/IAdsProvider.h"

class FakeAdsProvider : public IAdsProvider {
public:
    void Init() override {}
    bool IsAvailable() override { return true; }
    void ShowAds(std::function<void(bool)> onFinish) override {
        if (onFinish) onFinish(true);
    }
};
