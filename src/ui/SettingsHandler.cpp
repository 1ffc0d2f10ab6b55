/*
 * Drives a settings panel whose handlers change a setting and then redraw. The volume, mute and
 * haptic handlers write through AudioSettings or the haptic key and call UpdateView(), which reads
 * the values back, so this class holds no copy that could drift from them. Operation() maps names
 * to the handlers, while the level's start and finish signals show and hide the root.
 */
#include "ui/SettingsHandler.h"

#include "platform/Browser.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "ui/AudioSettings.h"
#include "ui/PrimaryPointer.h"
#include "util/UiHelper.h"

namespace {
// Skips an empty handle, so the callers need no check of their own for objects the scene leaves
// out.
void Show(const Handle<GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}
}  // namespace

bool SettingsHandler::IsHaptic() { return PlayerPrefs::GetInt(HapticId, 0) != 1; }
// Stores the inverse, so that IsHaptic() returns what was set: true stores 0, and 0 != 1 is true.
void SettingsHandler::SetIsHaptic(bool value) { PlayerPrefs::SetInt(HapticId, value ? 0 : 1); }

void SettingsHandler::DeclareInjection(InjectionPoints& in) {
    InjectedMono::DeclareInjection(in);
    in.Sub(&SettingsHandler::OnStart);
    in.Sub(&SettingsHandler::OnFinishLevel);
}

void SettingsHandler::OnSyncStart() {
    AudioSettings::Apply();
    // Also resets _isOpen, so the panel starts closed however the scene left it. The root stays
    // hidden until OnStart().
    CloseView();
    UpdateView();
    Show(_root, false);
}

void SettingsHandler::LateUpdate() {
    if (!_isOpen || !PrimaryPointer::WasReleasedThisFrame()) return;
    // A release on the UI belongs to the panel's own controls and must not close it; the redraw
    // below runs in both cases.
    if (!UiHelper::IsOnUi()) CloseView();
    UpdateView();
}

void SettingsHandler::UpdateView() {
    const bool on = IsHaptic();
    // The objects offer the action, not the state: with haptics on, only the one that switches
    // them off is visible.
    Show(_hapticOn, !on);
    Show(_hapticOff, on);
    if (Text* t = _soundText.Get()) t->text = "SOUND " + std::to_string(AudioSettings::SoundVolume()) + "%";
    if (Text* t = _musicText.Get()) t->text = "MUSIC " + std::to_string(AudioSettings::MusicVolume()) + "%";
    if (Text* t = _muteText.Get()) t->text = AudioSettings::IsMuted() ? "MUTE: ON" : "MUTE: OFF";
}

void SettingsHandler::OnSoundUp() {
    AudioSettings::SetSoundVolume(AudioSettings::SoundVolume() + AudioSettings::Step);
    UpdateView();
}

void SettingsHandler::OnSoundDown() {
    AudioSettings::SetSoundVolume(AudioSettings::SoundVolume() - AudioSettings::Step);
    UpdateView();
}

void SettingsHandler::OnMusicUp() {
    AudioSettings::SetMusicVolume(AudioSettings::MusicVolume() + AudioSettings::Step);
    UpdateView();
}

void SettingsHandler::OnMusicDown() {
    AudioSettings::SetMusicVolume(AudioSettings::MusicVolume() - AudioSettings::Step);
    UpdateView();
}

void SettingsHandler::OnToggleMute() {
    AudioSettings::SetMuted(!AudioSettings::IsMuted());
    UpdateView();
}

void SettingsHandler::OnEnableHaptic() {
    SetIsHaptic(true);
    UpdateView();
}

void SettingsHandler::OnDisableHaptic() {
    SetIsHaptic(false);
    UpdateView();
}

void SettingsHandler::OpenView() {
    // Works as a toggle, so the same control can open and close the panel.
    if (_isOpen) {
        CloseView();
        return;
    }
    Show(_view, true);
    _isOpen = true;
}

void SettingsHandler::CloseView() {
    Show(_view, false);
    _isOpen = false;
}

void SettingsHandler::OpenPrivacyPolicy() { Browser::OpenURL(_url); }

void SettingsHandler::OnStart(const StartMenu::OnStartLevel&) { Show(_root, true); }
void SettingsHandler::OnFinishLevel(const FinishLevelHandler::FinishSignal&) { Show(_root, false); }

bool SettingsHandler::Operation(std::string_view operation, bool run) {
    // The compiler does not tie a string to its method: after renaming a method, the string must
    // stay as its callers know it.
    return Named(operation, run, {{"OpenView", [this] { OpenView(); }}, {"CloseView", [this] { CloseView(); }}, {"UpdateView", [this] { UpdateView(); }}, {"OnEnableHaptic", [this] { OnEnableHaptic(); }}, {"OnDisableHaptic", [this] { OnDisableHaptic(); }}, {"OpenPrivacyPolicy", [this] { OpenPrivacyPolicy(); }}, {"OnSoundUp", [this] { OnSoundUp(); }}, {"OnSoundDown", [this] { OnSoundDown(); }}, {"OnMusicUp", [this] { OnMusicUp(); }}, {"OnMusicDown", [this] { OnMusicDown(); }}, {"OnToggleMute", [this] { OnToggleMute(); }}});
}
