#pragma once
// The settings panel: switches the player's haptic setting (store key "Haptic": 1 means off), steps
// the sound and music volumes and the mute (AudioSettings), and opens the privacy policy. A tap outside any UI element closes the open panel. The settings
// button's root is shown from the level's start to its finish.
#include <string>

#include "framework/InjectedMono.h"
#include "framework/InjectionPoints.h"
#include "platform/Handle.h"
#include "platform/ui/Text.h"
#include "ui/FinishLevelHandler.h"
#include "ui/StartMenu.h"

class SettingsHandler : public InjectedMono {
public:
    static constexpr const char* HapticId = "Haptic";

    // Scene data.
    std::string _url;               // the privacy policy, an http(s) address
    Handle<GameObject> _view;       // the panel
    Handle<GameObject> _root;       // the settings button's root; may be empty
    Handle<GameObject> _hapticOn;   // offers switching haptics on
    Handle<GameObject> _hapticOff;  // offers switching haptics off
    Handle<Text> _soundText;        // "SOUND 80%"
    Handle<Text> _musicText;        // "MUSIC 60%"
    Handle<Text> _muteText;         // "MUTE: OFF" / "MUTE: ON"

    // Haptics are on unless the store holds 1 under "Haptic"; written at once.
    static bool IsHaptic();
    static void SetIsHaptic(bool value);

    void DeclareInjection(InjectionPoints& in) override;
    void OnSyncStart() override;
    void LateUpdate() override;

    void OpenView();
    void CloseView();
    void UpdateView();
    void OnEnableHaptic();
    void OnDisableHaptic();
    void OpenPrivacyPolicy();
    // One volume step (AudioSettings::Step) up or down; the mute switches.
    void OnSoundUp();
    void OnSoundDown();
    void OnMusicUp();
    void OnMusicDown();
    void OnToggleMute();
    void OnStart(const StartMenu::OnStartLevel& signal);
    void OnFinishLevel(const FinishLevelHandler::FinishSignal& signal);
    bool Operation(std::string_view operation, bool run) override;

    bool isOpen() const { return _isOpen; }

private:
    bool _isOpen = false;
};
