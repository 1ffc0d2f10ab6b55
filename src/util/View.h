#pragma once
// A show/hide switch over its scene object that keeps its own record of being shown. The object is
// switched only through Enable/Disable; the record is not re-read from the object afterwards.
#include <string_view>

#include "platform/Component.h"

class View : public Component {
public:
    bool IsActive() const { return _isActive; }
    // Shows the object unless the view already counts as shown.
    void Enable();
    // Hides the object unless the view already counts as hidden.
    void Disable();
    void SetActive(bool value);

    void Awake() override;
    // Scene actions: "Enable", "Disable".
    bool Operation(std::string_view operation, bool run) override;

protected:
    bool _isActive = false;
};
