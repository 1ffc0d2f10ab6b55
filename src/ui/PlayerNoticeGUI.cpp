/*
 * Update counts _left down, hides the panel at zero and asks for the next message in the same
 * frame.
 */
#include "ui/PlayerNoticeGUI.h"

#include "platform/EventStream.h"
#include "platform/GameObject.h"
#include "platform/PlayerNotice.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"

void PlayerNoticeGUI::Start() {
    if (_panel) _panel->SetActive(false);
    ShowNext();
}

void PlayerNoticeGUI::Update() {
    if (_left > 0.f) {
        // Real time: a paused game still shows the message for its whole time.
        _left -= Time::unscaledDeltaTime();
        if (_left > 0.f) return;
        if (_panel) _panel->SetActive(false);
    }
    ShowNext();
}

void PlayerNoticeGUI::ShowNext() {
    // Checked before Take, so no message is taken from PlayerNotice when there is nowhere to show
    // it.
    if (!_panel || !_text) return;
    std::optional<std::string> text = PlayerNotice::Take();
    if (!text) return;
    _text->text = *text;
    _panel->SetActive(true);
    _left = Seconds;
    EventStream::Emit("notice", {{"text", *text}});
}
