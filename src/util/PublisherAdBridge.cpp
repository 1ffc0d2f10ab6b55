/*
 * Counts screen openings and, on the one that lifts the counter above 2, restarts it and sets a
 * countdown; Update runs that down by the frame time and fires once when it reaches zero.
 */
#include "util/PublisherAdBridge.h"

#include "platform/EventStream.h"
#include "platform/Log.h"
#include "platform/Time.h"

void PublisherAdBridge::InterstitialPacingStep() {
    if (++_screenOpenings > 2) {
        _screenOpenings = 0;
        _interstitialDelay = 0.5f;
    }
}

void PublisherAdBridge::Update() {
    if (_interstitialDelay <= 0.f) return;
    _interstitialDelay -= Time::deltaTime();
    if (_interstitialDelay <= 0.f) {
        _interstitialDelay = 0.f;
        ShowInterstitial();
    }
}

void PublisherAdBridge::ShowInterstitial() {
    ++_interstitialsShown;
    Log::Info(InterstitialLogLine);
    EventStream::Emit("ad_interstitial");
}
