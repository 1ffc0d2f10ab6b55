#pragma once
// The player as the zones and seats of the world see it: a body that walks into triggers. The
// player's controller implements it, so a zone knows the player without knowing the character code.
class Collider;
class Transform;

class IPlayerBody {
public:
    virtual ~IPlayerBody() = default;
    virtual ::Transform& Transform() = 0;

    // The player behind a collider (the collider's own object carries the player), or null.
    static IPlayerBody* Of(const Collider& collider);
};
