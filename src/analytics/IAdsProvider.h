#pragma once
// An advertising provider: shows a (rewarded) advertisement and reports whether it succeeded.
#include <functional>

class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;
    virtual void Init() = 0;
    virtual bool IsAvailable() = 0;
    virtual void ShowAds(std::function<void(bool)> onFinish) = 0;
};
