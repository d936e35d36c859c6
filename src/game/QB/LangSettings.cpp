#include "framework/display/ResetWindowBase.h"
#include "framework/ext/SettingsDub.h"
#include "framework/langV2/LangController.h"
#include "game/QB/LangSwitchButton.h"
#include "game/QB/SaveFiles.h"
#include "runtime/core/ClassRegistration.h"

namespace qb {

/// Asks before all progress is deleted.
class ResetWindow : public ResetWindowBase {
public:
    ResetWindow() : ResetWindowBase(Asset{"Restartmsg_GD"})
    {
        LangController::bind(*this, [this] { LangController::setText(*this, {"beforereset"}); });
    }
};

/// The settings panel: the three sound switches, the reset, and the flag that leads to the language screen.
class LangSettings : public SettingsDub {
public:
    LangSettings() : SettingsDub(Asset{"Settings_GD"})
    {
        addButton("quitbtn", [this] { createReset(classOf<ResetWindow>()); });
        const auto flag = make<LangSwitchButton>([this] { destroy(classOf<Languagescreen>()); });
        flag->setPosition({809.9, 375.05});
        addChild(flag);
        LangController::bind(*this, [this] {
            SaveFiles::storeLanguage();
            LangController::setText(*this, {"music", "sfx", "dub", "close", "restart", "lang"});
        });
    }

    /// Closing it leads back to the hint panel.
    void destroy(ClassRef nextPanel) override { SettingsDub::destroy(nextPanel ? nextPanel : classOf<HintSettings>()); }
};

const ClassRegistration<LangSettings, SettingsDub> registration("QB::LangSettings");
const ClassRegistration<ResetWindow, ResetWindowBase> windowRegistration("QB::ResetWindow");

} // namespace qb
