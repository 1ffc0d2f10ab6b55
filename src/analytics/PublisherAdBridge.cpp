/*
 * Screen openings arm a delay, the frame tick runs it down, and its expiry logs and emits the
 * advertisement.
 */
#include "analytics/PublisherAdBridge.h"

#include "platform/EventStream.h"
#include "platform/Log.h"

PublisherAdBridge* PublisherAdBridge::Current() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Module<PublisherAdBridge>() : nullptr;
}

void PublisherAdBridge::InterstitialPacingStep(const std::string& placement) {
    // The counter starts at 2, so opening 1 makes it 3 and arms; openings 2 and 3 only count, and
    // opening 4 arms again.
    if (++_screenOpenings > 2) {
        _screenOpenings = 0;
        _interstitialDelay = 0.5f;
        _placement = placement;
    }
}

void PublisherAdBridge::OnFrameBegin(float dt) {
    if (_interstitialDelay <= 0.f) return;
    _interstitialDelay -= dt;
    if (_interstitialDelay <= 0.f) {
        _interstitialDelay = 0.f;
        ShowInterstitial();
    }
}

void PublisherAdBridge::ShowInterstitial() {
    ++_interstitialsShown;
    Log::Info(InterstitialLogLine);
    EventStream::Emit("ad", {{"kind", "interstitial"}, {"placement", _placement}});
}
