#pragma once
// A plain show/hide prop driven by scene actions.
#include "platform/Component.h"

class View;

class Bucket : public Component {
public:
    // Scene data.
    View* _view = nullptr;

    void Enable();
    void Disable();
    bool InvokeOperation(std::string_view operation) override;
};
