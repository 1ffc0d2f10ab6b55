// Every line the upgrade and hire screens can show fits its box, on every level's tables, in portrait
// and landscape: each level of each line, below the top and at it, measured in the font it is drawn in.
#include <gtest/gtest.h>


#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Screen.h"
#include "platform/content/ContentFiles.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/LevelBuilder.h"
#include "support/LevelFiles.h"
#include "support/TestWorld.h"
#include "support/TextWidth.h"
#include "ui/PointsProgressBar.h"
#include "ui/UpgradeLineText.h"
#include "ui/UpgradeSlotGUI.h"

namespace {
// How wide `text` is drawn in `label`'s font and box, in screen pixels, against the box's width.
struct Fit {
    float width, box;
};
Fit Measure(const Text& label, const std::string& text) {
    const Canvas* canvas = label.gameObject()->GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.f;
    return {TextWidth::Of(text, label.fontSize * scale, label.bold), label.GetComponent<RectTransform>()->ScreenRect().width};
}
}  // namespace

TEST(UpgradeLines, EveryCaptionOfEveryLevelsTablesFitsItsBox) {
    ASSERT_GT(TextWidth::Of("LEVEL", 40.f, true), 0.f) << "the DejaVu fonts are installed";
    int checked = 0;
    for (const std::string& file : LevelFiles()) {
        SCOPED_TRACE(file);
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        TestWorld w;
        BuildLevel(w.scene(), file);
        w.Frame();
        const std::vector<UpgradeLineText*> lines = w.scene().FindAll<UpgradeLineText>(true);
        ASSERT_FALSE(lines.empty());
        for (auto [width, height] : {std::pair{540, 960}, std::pair{960, 540}}) {
            Screen::SetSize(width, height);
            for (const UpgradeLineText* line : lines) {
                // An upgrade line's levels are its points; a hire line counts the crew hired.
                const UpgradeSlotGUI* slot = line->GetComponent<UpgradeSlotGUI>();
                const PointsProgressBar* points = slot && slot->_progress ? slot->_progress.Get() : nullptr;
                const int levels = points ? static_cast<int>(points->_points.size()) : 10;
                // Below the top a line may be held there (isMax) or not; at the top it always is.
                for (int level = 0; level < levels; ++level)
                    for (bool isMax : {false, true}) {
                        if (level == levels - 1 && !isMax && points) continue;
                        const std::pair<const Text*, std::string> captions[] = {
                            {line->_level, line->LevelCaption ? line->LevelCaption(level, isMax) : ""},
                            {line->_effect, line->EffectCaption ? line->EffectCaption(level, isMax) : ""},
                        };
                        for (const auto& [label, text] : captions) {
                            if (!label) continue;
                            const Fit fit = Measure(*label, text);
                            EXPECT_LE(fit.width, fit.box) << width << "x" << height << ": " << label->gameObject()->Path()
                                                          << " \"" << text << "\" is " << fit.width << " px in " << fit.box;
                            ++checked;
                        }
                    }
            }
            // The fixed labels of the screens (names, button captions) too.
            for (const Text* label : w.scene().Find("UpgradeScreens")->GetComponentsInChildren<Text>(true)) {
                const Fit fit = Measure(*label, label->text);
                EXPECT_LE(fit.width, fit.box) << width << "x" << height << ": " << label->gameObject()->Path() << " \""
                                              << label->text << "\"";
            }
        }
        Screen::SetSize(1080, 1920);
    }
    EXPECT_GT(checked, 100);
}
