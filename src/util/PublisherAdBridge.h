#pragma once
// The publisher's advertising bridge, as far as the game uses it: the interstitial pacing of the
// upgrade screens. Every screen opening is one pacing step; the first step and every third after
// it arm an interstitial half a second later, which (with no publisher SDK on this platform) is
// only logged and recorded in the event stream.
#include "platform/Component.h"

class PublisherAdBridge : public Component {
public:
    static constexpr const char* InterstitialLogLine = "PublisherAdBridge: interstitial advertisement requested";

    // One screen opening.
    void InterstitialPacingStep();
    void Update() override;

    int screenOpenings() const { return _screenOpenings; }
    float interstitialDelay() const { return _interstitialDelay; }
    int interstitialsShown() const { return _interstitialsShown; }

private:
    void ShowInterstitial();

    int _screenOpenings = 2;
    float _interstitialDelay = 0.f;  // seconds until the armed interstitial; 0 when none is armed
    int _interstitialsShown = 0;
};
