#include "scenes/FrameworkUiBuilder.h"

#include "core/Sounds.h"
#include "platform/Scene.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "framework/CameraHandler.h"
#include "framework/InjectCameraInCanvas.h"
#include "platform/camera/Camera.h"
#include "scenes/ConfigData.h"
#include "scenes/UiNodes.h"
#include "ui/ClickTutorialUi.h"
#include "ui/HapticHandler.h"
#include "ui/LevelText.h"
#include "ui/RouteProgressGUI.h"
#include "ui/PlayerNoticeGUI.h"
#include "ui/SettingsHandler.h"
#include "ui/StartMenu.h"
#include "util/View.h"

// Layout in canvas units; see UiNodes.h for the rules that keep it on screen at every shape.
namespace {
const Vec4 kPanel{0.10f, 0.10f, 0.12f, 0.88f};
const Vec4 kButton{0.85f, 0.85f, 0.80f, 1.f};
const Vec4 kDark{0.1f, 0.1f, 0.1f, 1.f};
// A settings row: a button, or a volume with its - and + buttons; 48 dp, a finger's target.
constexpr float RowHeight = 144.f;

struct Ui : UiNodes {
    // A button whose click calls `operation` on `target` (as a scene-bound control does).
    GameObject* ButtonNode(const char* name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                           const std::string& text, Component* target, const char* operation) {
        RectTransform* r = Node(name, parent, anchor, position, size);
        auto* face = r->gameObject()->AddComponent<Image>();
        face->color = kButton;
        auto* button = r->gameObject()->AddComponent<Button>();
        button->targetGraphic = face;
        Handle<Component> handle(target);
        button->onClick.AddPersistentListener([handle, operation] {
            HapticHandler::SmallHaptic();
            Audio::Play(Sounds::UiClick);
            if (Component* c = handle.Get()) c->InvokeOperation(operation);
        });
        Label(r->gameObject(), "Label", {0.f, 0.f}, size, text, 48.f, kDark);
        return r->gameObject();
    }

    // A row "NAME 80%" with a minus and a plus button; returns the label that shows the value.
    Text* VolumeRow(const char* name, GameObject* panel, float y, SettingsHandler* handler, const char* down,
                    const char* up) {
        RectTransform* row = Node(name, panel, {0.5f, 0.5f}, {0.f, y}, {820.f, RowHeight});
        Text* value = Label(row->gameObject(), "Value", {-190.f, 0.f}, {420.f, RowHeight}, name, 52.f);
        ButtonNode("Down", row->gameObject(), {0.5f, 0.5f}, {150.f, 0.f}, {RowHeight, RowHeight}, "-", handler, down);
        ButtonNode("Up", row->gameObject(), {0.5f, 0.5f}, {330.f, 0.f}, {RowHeight, RowHeight}, "+", handler, up);
        return value;
    }

    void Build(const std::string& privacyUrl) {
        GameObject* ui = ScreenCanvas("FrameworkUI", 20)->gameObject();

        GameObject* level = Node("Level", ui, {0.5f, 1.f}, {0.f, -220.f}, {400.f, 100.f})->gameObject();
        Label(level, "Text", {0.f, 0.f}, {400.f, 100.f}, "LEVEL", 60.f)->gameObject()->AddComponent<LevelText>();
        // During the drive the HUD's route bar takes the caption's place.
        if (auto* route = scene.FindFirst<RouteProgressGUI>()) route->_replaces = level;

        // Tap to start: the overlay lets touches through, so the first tap also reaches the game. It has
        // a canvas of its own under the HUD's, so the win and fail screens cover it; its shade reaches
        // under a notch, so that canvas covers the whole screen.
        GameObject* startRoot = ScreenCanvas("StartMenuUI", 5, false)->gameObject();
        GameObject* start = Fill("StartMenu", startRoot)->gameObject();
        RectTransform* view = Fill("View", start);
        auto* shade = view->gameObject()->AddComponent<Image>();
        shade->color = Vec4(0.f, 0.f, 0.f, 0.25f);
        shade->raycastTarget = false;
        Text* tap = Label(view->gameObject(), "TapToStart", {0.f, -300.f}, {900.f, 140.f}, "TAP TO START", 84.f,
                          Vec4(1.f, 0.84f, 0.2f, 1.f));
        view->gameObject()->SetActive(false);
        auto* menu = start->AddComponent<StartMenu>();
        menu->_view = view->gameObject();
        menu->_squashObject = tap->gameObject();

        // The framework's tap hint: placed and switched only by its signals (the level tutorials use
        // their own hand), hidden until then.
        RectTransform* hint = Node("ClickTutorial", ui, {0.5f, 0.5f}, {0.f, 0.f}, {170.f, 170.f});
        Picture(hint, Vec4(1.f), "hand")->raycastTarget = false;
        RectTransform* ring = Node("Tap", hint->gameObject(), {0.5f, 1.f}, {0.f, -10.f}, {90.f, 90.f});
        Picture(ring, Vec4(1.f, 0.84f, 0.2f, 0.6f))->raycastTarget = false;
        auto* clickHint = hint->gameObject()->AddComponent<ClickTutorialUi>();
        clickHint->_view = hint;
        clickHint->_animator1 = ring->gameObject()->AddComponent<View>();

        GameObject* settings = Fill("Settings", ui)->gameObject();
        auto* handler = settings->AddComponent<SettingsHandler>();
        handler->_url = privacyUrl;
        RectTransform* rootButton = Node("Root", settings, {1.f, 1.f}, {-150.f, -95.f}, {240.f, RowHeight});
        ButtonNode("Button", rootButton->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {240.f, RowHeight}, "SETTINGS", handler,
                   "OpenView");
        // Four rows of finger-sized buttons under the title fit the tallest panel the layout allows
        // (PanelMaxHeight): the two volumes, then the toggles and the last two side by side.
        RectTransform* panel = Node("Panel", settings, {0.5f, 0.5f}, {0.f, PanelCentreY}, {900.f, 760.f});
        panel->gameObject()->AddComponent<Image>()->color = kPanel;
        GameObject* p = panel->gameObject();
        Label(p, "Title", {0.f, 325.f}, {760.f, 90.f}, "SETTINGS", 64.f);
        constexpr float Pitch = RowHeight + 14.f;
        const float top = 205.f;
        handler->_soundText = VolumeRow("Sound", p, top, handler, "OnSoundDown", "OnSoundUp");
        handler->_musicText = VolumeRow("Music", p, top - Pitch, handler, "OnMusicDown", "OnMusicUp");
        const Vec2 half{400.f, RowHeight};
        GameObject* mute = ButtonNode("Mute", p, {0.5f, 0.5f}, {-210.f, top - 2.f * Pitch}, half, "MUTE: OFF", handler,
                                      "OnToggleMute");
        handler->_muteText = mute->GetComponentInChildren<Text>();
        GameObject* on = ButtonNode("HapticOn", p, {0.5f, 0.5f}, {210.f, top - 2.f * Pitch}, half, "VIBRATION: OFF",
                                    handler, "OnEnableHaptic");
        GameObject* off = ButtonNode("HapticOff", p, {0.5f, 0.5f}, {210.f, top - 2.f * Pitch}, half, "VIBRATION: ON",
                                     handler, "OnDisableHaptic");
        ButtonNode("Privacy", p, {0.5f, 0.5f}, {-210.f, top - 3.f * Pitch}, half, "PRIVACY POLICY", handler,
                   "OpenPrivacyPolicy");
        ButtonNode("Close", p, {0.5f, 0.5f}, {210.f, top - 3.f * Pitch}, half, "CLOSE", handler, "CloseView");
        handler->_view = panel->gameObject();
        handler->_root = rootButton->gameObject();
        handler->_hapticOn = on;
        handler->_hapticOff = off;

        // Messages about the save (damaged and recovered, cannot be written, disk full): on a canvas of
        // their own over every screen, just below the top row.
        GameObject* notices = ScreenCanvas("NoticeUI", 30)->gameObject();
        RectTransform* noticePanel = Node("Notice", notices, {0.5f, 1.f}, {0.f, -StatusBand - 85.f}, {1040.f, 150.f});
        Picture(noticePanel, kPanel)->raycastTarget = false;
        auto* notice = notices->AddComponent<PlayerNoticeGUI>();
        notice->_panel = noticePanel->gameObject();
        notice->_text = Label(noticePanel->gameObject(), "Text", {0.f, 0.f}, {1000.f, 140.f}, "", 34.f, Vec4(1.f, 0.84f, 0.2f, 1.f));
    }
};
}  // namespace

void FrameworkUiBuilder::Build(Scene& scene) {
    // A broken file is logged with its path; the panel then has no address to open.
    ContentIssues issues;
    auto settings = ConfigFiles::LoadFrameworkSettings(ConfigFile, issues);
    if (!issues.Empty()) issues.Log("CONTENT");
    Ui{{scene}}.Build(settings ? settings->privacyPolicyUrl : std::string());
}

void FrameworkUiBuilder::LinkCanvasCameras(Scene& scene) {
    ::Camera* main = scene.FindFirstWhere<::Camera>([](const ::Camera& c) { return c.gameObject()->CompareTag("MainCamera"); });
    if (!main) return;
    // Made before the canvases' links, so it holds its camera when they are injected.
    main->gameObject()->AddComponent<CameraHandler>();
    for (Canvas* canvas : scene.FindAll<Canvas>(true)) canvas->gameObject()->AddComponent<InjectCameraInCanvas>();
}
