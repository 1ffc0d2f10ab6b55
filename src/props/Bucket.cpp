/*
 * Passes show and hide calls, made directly or as named scene actions, to an optional view.
 */
#include "props/Bucket.h"

#include "util/View.h"

void Bucket::Enable() {
    if (_view) _view->Enable();
}

void Bucket::Disable() {
    if (_view) _view->Disable();
}

bool Bucket::Operation(std::string_view operation, bool run) {
    return Named(operation, run, {{"Enable", [this] { Enable(); }}, {"Disable", [this] { Disable(); }}});
}
