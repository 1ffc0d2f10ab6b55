/*
 * Keeps whether a place is usable apart from whether it is taken: ResetPlace changes only the
 * first.
 */
#include "characters/soldiers/SoldierPlace.h"

#include "util/View.h"

void SoldierPlace::Awake() { _view = GetComponentInChildren<View>(true); }

void SoldierPlace::ResetPlace() {
    IsActive = _dependencies.Check();
    if (!_view) return;
    if (IsActive)
        _view->Enable();
    else
        _view->Disable();
}

void SoldierPlace::Take(GameObject* soldier) {
    Soldier = soldier;
    // IsFree reads this flag, not the handle, so the place stays taken until Release.
    HasSoldier = true;
}

void SoldierPlace::Release() {
    Soldier.Reset();
    HasSoldier = false;
}
