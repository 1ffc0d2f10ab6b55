#pragma once
// A plain show/hide prop driven by scene actions ("Enable", "Disable").
#include "platform/Component.h"
#include "platform/Handle.h"

class View;

class Bucket : public Component {
public:
    // Scene data.
    Handle<View> _view;  // may be empty: then the actions do nothing

    void Enable();
    void Disable();
    bool Operation(std::string_view operation, bool run) override;
};
