/*
 * A show request runs as a routine that asks the static, shared provider for an advertisement and
 * hands the outcome to the caller's callback.
 */
#include "analytics/AdsSystem.h"

#include "analytics/FakeAdsProvider.h"

void AdsSystem::OnInit() {
    if (!_provider) Init();
}

void AdsSystem::Init() {
    _provider = std::make_unique<FakeAdsProvider>();
    _provider->Init();
}

bool AdsSystem::IsAvailable() { return _provider && _provider->IsAvailable(); }

void AdsSystem::ShowAds(std::function<void(bool)> onFinish) {
    if (_showRoutine.IsRunning()) StopRoutine(_showRoutine);
    _showRoutine = StartRoutine(Show(std::move(onFinish)));
}

Routine AdsSystem::Show(std::function<void(bool)> onFinish) {
    if (IsAvailable()) {
        _provider->ShowAds([onFinish](bool success) {
            if (onFinish) onFinish(success);
        });
    } else if (onFinish) {
        onFinish(false);
    }
    // The body never suspends; this statement is what makes it a coroutine.
    co_return;
}
