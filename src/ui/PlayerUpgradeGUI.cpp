#include "ui/PlayerUpgradeGUI.h"

#include "characters/player/IPlayerUpgradeManager.h"
#include "core/ServiceLocator.h"

void PlayerUpgradeGUI::Start() {
    IPlayerUpgradeManager* m = ServiceLocator::Current()->Get<IPlayerUpgradeManager>();
    SetLines({"Player_Damage", false, [m] { return m->PlayerDamageLevel(); },
              [m] { return m->UpgradePlayerDamageLevelPrice(); }, [m] { return m->CanUpgradePlayerDamageLevel(); },
              [m] { m->UpgradePlayerDamageLevel(); }},
             {"Player_Health", false, [m] { return m->PlayerHealthLevel(); },
              [m] { return m->UpgradePlayerHealthLevelPrice(); }, [m] { return m->CanUpgradePlayerHealthLevel(); },
              [m] { m->UpgradePlayerHealthLevel(); }});
}
