#include "characters/soldiers/SoldierPlace.h"

#include "ui/View.h"

void SoldierPlace::Awake() { _view = GetComponentInChildren<View>(true); }

void SoldierPlace::ResetPlace() {
    IsActive = _dependencies.Check();
    if (!_view) return;
    if (IsActive)
        _view->Enable();
    else
        _view->Disable();
}
