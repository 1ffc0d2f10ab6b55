#pragma once
// One on/off control latched per frame. Writers (host, bot) call Set at any time; the device applies
// the writes at the next frame start, so a press and release between two frames still shows both edges.
struct ButtonState {
    bool held = false;      // down during this frame
    bool wentDown = false;  // pressed since the previous frame
    bool wentUp = false;    // released since the previous frame

    void Set(bool down) {
        if (down && !_pendingHeld) ++_pendingDowns;
        if (!down && _pendingHeld) ++_pendingUps;
        _pendingHeld = down;
    }
    void Latch() {
        wentDown = _pendingDowns > 0;
        wentUp = _pendingUps > 0;
        held = _pendingHeld;
        _pendingDowns = _pendingUps = 0;
    }
    bool pending() const { return _pendingHeld; }

private:
    bool _pendingHeld = false;
    int _pendingDowns = 0;
    int _pendingUps = 0;
};
