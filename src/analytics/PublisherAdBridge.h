#pragma once
// The publisher's advertising bridge, as far as the game uses it: the interstitial pacing of the
// upgrade screens. It lives as long as the engine (made at start-up, not per level), so the pacing
// counts screen openings across levels: the first opening after start-up and every third after it
// arm an interstitial half a second later. With no publisher SDK on this platform the interstitial
// is only logged and recorded in the event stream ({"type":"ad","kind":"interstitial","placement":..}).
#include <string>

#include "platform/Engine.h"

class PublisherAdBridge : public EngineModule {
public:
    static constexpr const char* InterstitialLogLine = "PublisherAdBridge: interstitial advertisement requested";

    // The bridge of the running engine; null without one (the pacing step is then skipped).
    static PublisherAdBridge* Current();

    // One screen opening; `placement` names the screen, for the record of the advertisement.
    void InterstitialPacingStep(const std::string& placement = {});
    // Counts the armed delay down in game time.
    void OnFrameBegin(float dt) override;

    int screenOpenings() const { return _screenOpenings; }
    float interstitialDelay() const { return _interstitialDelay; }
    int interstitialsShown() const { return _interstitialsShown; }

private:
    void ShowInterstitial();

    int _screenOpenings = 2;
    float _interstitialDelay = 0.f;  // seconds until the armed interstitial; 0 when none is armed
    int _interstitialsShown = 0;
    std::string _placement;
};
