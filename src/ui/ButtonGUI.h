#pragma once
// An on-screen button with an icon and a replaceable click action. `_button` (scene data; defaults to
// a Button on the same object) is wired to OnClick once, at creation.
#include <functional>
#include <string>

#include "platform/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "util/View.h"

class ButtonGUI : public View {
public:
    // Scene data.
    Handle<Image> _icon;
    Handle<Button> _button;

    // Stores the action, sets the icon's sprite, shows the button.
    void Show(const std::string& icon, std::function<void()> onClick);
    // Stores the action and shows the button; the icon stays.
    void Show(std::function<void()> onClick);
    // Forgets the action and hides the button.
    void Hide();
    // Runs the stored action, if any.
    void OnClick();

    bool HasAction() const { return static_cast<bool>(_onClick); }

    void Awake() override;
    void OnDestroy() override;
    bool Operation(std::string_view operation, bool run) override;

private:
    std::function<void()> _onClick;
    Handle<Button> _wired;
    EventToken _wiredToken = 0;
};
