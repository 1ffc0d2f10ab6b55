/*
 * Enable fills the zone and shows it, Disable hides it, and the trigger events in between run the
 * owner's callbacks for the player alone. Either callback may be empty.
 */
#include "props/TriggerZone.h"

#include <fmt/format.h>

#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "props/IPlayerBody.h"

void TriggerZone::Enable(const std::string& icon, int price, std::function<void()> onPlayerEnter,
                         std::function<void()> onPlayerExit) {
    if (_icon) _icon->sprite = icon;
    if (_text) _text->text = fmt::format("{0}", price);
    OnPlayerEnter = std::move(onPlayerEnter);
    OnPlayerExit = std::move(onPlayerExit);
    // Activated last, so a contact that follows already finds the new callbacks and label.
    gameObject()->SetActive(true);
}

// The callbacks and price text stay until the next Enable replaces them.
void TriggerZone::Disable() {
    if (_icon) _icon->sprite.clear();
    gameObject()->SetActive(false);
}

void TriggerZone::OnTriggerEnter(Collider& other) {
    if (IPlayerBody::Of(other) && OnPlayerEnter) OnPlayerEnter();
}

void TriggerZone::OnTriggerExit(Collider& other) {
    if (IPlayerBody::Of(other) && OnPlayerExit) OnPlayerExit();
}
