#pragma once
// A zone that publishes a payload { Enable } on the signal bus when the player enters (true) and
// leaves (false) it. The four upgrade zones are such zones; other colliders are ignored.
#include "core/Signal.h"
#include "platform/Component.h"
#include "props/IPlayerBody.h"

template <class Payload>
class PlayerZoneSignal : public Component {
public:
    void OnTriggerEnter(Collider& other) override { Publish(other, true); }
    void OnTriggerExit(Collider& other) override { Publish(other, false); }

private:
    void Publish(Collider& other, bool enable) {
        if (!IPlayerBody::Of(other)) return;
        Payload payload;
        payload.Enable = enable;
        Signal::Current()->Fire(payload);
    }
};
