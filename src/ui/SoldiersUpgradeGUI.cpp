#include "ui/SoldiersUpgradeGUI.h"

#include "characters/soldiers/ISoldiersManager.h"
#include "core/ServiceLocator.h"

void SoldiersUpgradeGUI::Start() {
    ISoldiersManager* m = ServiceLocator::Current()->Get<ISoldiersManager>();
    SetLines({"Soldier_Damage", false, [m] { return m->SoldiersDamageLevel(); },
              [m] { return m->UpgradeSoldierDamageLevelPrice(); }, [m] { return m->CanUpgradeSoldierDamageLevel(); },
              [m] { m->UpgradeSoldierDamageLevel(); }},
             {"Soldier_Health", false, [m] { return m->SoldiersHealthLevel(); },
              [m] { return m->UpgradeSoldierHealthLevelPrice(); }, [m] { return m->CanUpgradeSoldierHealthLevel(); },
              [m] { m->UpgradeSoldierHealthLevel(); }});
}
