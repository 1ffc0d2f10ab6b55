#pragma once
// The framework's screens of a level: the tap-to-start overlay, the level label and the settings
// button with its panel (vibration on/off, privacy policy, close). They sit on their own canvas
// above the HUD. Paths scenarios tap: "FrameworkUI/Settings/Root/Button",
// "FrameworkUI/Settings/Panel/HapticOff", "FrameworkUI/Settings/Panel/Privacy".
// The privacy-policy address comes from content/config/framework.json ("privacyPolicyUrl").
#include <string>

class Scene;

class FrameworkUiBuilder {
public:
    static constexpr const char* ConfigFile = "config/framework.json";

    static void Build(Scene& scene);
    // The main camera serves as the scene's CameraHandler and every canvas takes it as its world
    // camera, so a canvas set to render through a camera has one. Run after every canvas is built.
    static void LinkCanvasCameras(Scene& scene);
};
