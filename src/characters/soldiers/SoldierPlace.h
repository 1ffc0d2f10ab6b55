#pragma once
// A spot on the train where a hired soldier stands; usable once the purchases it depends on are made.
#include "platform/Component.h"
#include "platform/Math.h"
#include "save/SaveDataDependencies.h"

class View;

class SoldierPlace : public Component {
public:
    // Scene data.
    SaveDataDependencies _dependencies;

    bool IsActive = false;
    // The soldier standing at (or walking to) this place; empty when free.
    Handle<GameObject> Soldier;
    bool HasSoldier = false;

    Vec3 Position() const { return transform().position(); }
    Quat Rotation() const { return transform().rotation(); }
    bool IsFree() const { return !HasSoldier; }
    // The soldier `soldier` stands at (or walks to) this place from now on.
    void Take(GameObject* soldier);
    void Release();
    View* Marker() const { return _view; }

    void Awake() override;
    // Usable = the dependencies hold; the marker shows exactly when usable.
    void ResetPlace();

private:
    View* _view = nullptr;
};
