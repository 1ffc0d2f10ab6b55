#include "props/Bucket.h"

#include "util/View.h"

void Bucket::Enable() {
    if (_view) _view->Enable();
}

void Bucket::Disable() {
    if (_view) _view->Disable();
}

bool Bucket::InvokeOperation(std::string_view operation) {
    if (operation == "Enable") Enable();
    else if (operation == "Disable") Disable();
    else return false;
    return true;
}
