/*
 * Fills each caption on its own, leaving a label untouched when its wording is missing.
 */
#include "ui/UpgradeLineText.h"

#include "platform/ui/Text.h"

void UpgradeLineText::Show(int level, bool isMax) {
    if (_level && LevelCaption) _level->text = LevelCaption(level, isMax);
    if (_effect && EffectCaption) _effect->text = EffectCaption(level, isMax);
}
