/*
 * Leads the player through two pages in turn, the grid of flags and a question about the chosen
 * one, each reporting its end by a destroy event. A yes stores the language and ends the screen;
 * any other answer restores the former language and builds a new grid.
 */
#include "framework/display/ResetWindowBase.h"
#include "framework/langV2/LangChooser.h"
#include "framework/langV2/LangController.h"
#include "framework/utils/VersionController.h"
#include "game/QB/Cards.h"
#include "game/QB/LangSwitchButton.h"
#include "game/QB/SaveFiles.h"
#include "runtime/core/ClassRegistration.h"

namespace qb {

/// Shows the chosen flag, and asks in that language whether it is the right one.
class LangConfirmWindow : public ResetWindowBase {
public:
    LangConfirmWindow() : ResetWindowBase(Asset{"LangConfirmWindow_GD"})
    {
        const auto flag = make<LangSwitchButton>();
        flag->setScale(2.137192);
        flag->setPosition({484.05, 271.3});
        addChild(flag);
        LangController::bind(*this, [this] { LangController::setText(*this, {"yes", "no"}); });
    }
};

/// The grid of flags. It can be left only by confirming one.
class Languagescreen : public SettingsScreen {
public:
    Languagescreen() : SettingsScreen(Asset{"Languaemenu_GD"})
    {
        Cards::keepCentred(*this);
        showFlags();
    }

private:
    /// Shows one of its two pages until that is finished.
    void present(const Ref<DisplayObject>& page, std::function<void(const EngineEvent&)> then)
    {
        // The order matters: the finished page leaves the display first, and only then does the
        // next step run, which may add another page.
        page->addEventListener(EngineEvent::DESTROY, *page, &DisplayObject::removeFromParent);
        page->addEventListener(EngineEvent::DESTROY, *this, std::move(then));
        addChild(page);
    }

    void showFlags()
    {
        present(make<LangChooser>(ClassRef(), languages(), LangChooser::STARTER), [this](const EngineEvent&) {
            present(make<LangConfirmWindow>(), [this](const EngineEvent& answer) { answered(answer); });
        });
    }

    void answered(const EngineEvent& answer)
    {
        // Only an answer that carries EXIT is a yes.
        if (!answer.carries(EngineEvent::EXIT)) {
            LangController::setLang(before_);
            showFlags();
            return;
        }
        // Reached only after a yes, so this screen does not store a language that was refused.
        SaveFiles::storeLanguage();
        VersionController::logProgress("D_ChoseLanguage");
        VersionController::logMetric(LangController::currentLangString(), "Language");
        // The screen reports its own end with the same event by which its pages report theirs.
        dispatchEvent(EngineEvent::DESTROY);
    }

    // Taken while the screen is being constructed, before a flag can be tapped. It is not updated
    // later, so after several refusals the language is still the one from before the screen
    // opened.
    LangChoiceSettings before_ = LangController::settings();
};

const ClassRegistration<Languagescreen, SettingsScreen> registration("QB::Languagescreen");
const ClassRegistration<LangConfirmWindow, ResetWindowBase> windowRegistration("QB::LangConfirmWindow");

} // namespace qb
