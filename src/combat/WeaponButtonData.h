#pragma once
// One candidate turret of a weapon container and its 3D buy button.
class Button3D;
class TrainWeapon;

struct WeaponButtonData {
    TrainWeapon* Weapon = nullptr;
    Button3D* Button = nullptr;
};
