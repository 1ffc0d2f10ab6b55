#pragma once
// Keeps the player on walkable ground: the station, its bridge and the train's decks. It remembers
// the last spot the player stood on safely, relative to what he stood on (so on the train it rides
// along), and puts him back there when he lands on anything else (the ground beside the track), falls
// further than a step below it, or is in the air for longer than a short fall takes. PlayerMovement
// asks it whether a step keeps the player on safe ground, so walking into an edge stops at the edge.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/LayerMask.h"

class CharacterController;
class Collider;
class PlayerController;

class PlayerSafetyNet : public Component {
public:
    static constexpr float StandingSink = 0.02f, StepSink = 0.006f;

    // Scene data.
    LayerMask _safeLayers = LayerMask::Nothing();  // what a player may stand on
    Collider* _floor = nullptr;                    // the world's floor: on a safe layer but never safe
    float _maxAirTime = 0.6f;                      // seconds in the air before he is put back
    float _maxDrop = 1.f;                          // how far below the last safe spot he may be

    // Whether the player stands on safe ground: something walkable at his feet, under his centre or
    // a little way around it (so the seam between the station and a deck is no edge).
    bool OnSafeGround() const { return SafeFooting(nullptr, StandingSink) != nullptr; }
    // The same with the feet level on it: a step that ends so stays clear of the edge, where the
    // capsule's round bottom would start to roll over.
    bool OnFirmGround() const { return SafeFooting(nullptr, StepSink) != nullptr; }
    // The safe collider under the player's feet with them at most `sink` below its top, or null;
    // `onFloor` tells whether he stands on the floor instead.
    Collider* SafeFooting(bool* onFloor = nullptr, float sink = StandingSink) const;
    // Puts the player back at the last safe spot; false when he never stood safely.
    bool PutBack();
    int PutBacks() const { return _putBacks; }

    void Start() override;
    void LateUpdate() override;

private:
    float _footRadius = 0.06f;  // how far around the centre the feet find ground (a seam is narrower)
    CharacterController* _controller = nullptr;
    PlayerController* _player = nullptr;
    Handle<Component> _anchor;  // the collider of the last safe spot
    Vec3 _spot{0.f};            // that spot in the anchor's space
    float _spotHeight = 0.f;    // its world height when last stood on
    float _airTime = 0.f;
    int _putBacks = 0;
};
