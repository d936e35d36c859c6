#include "framework/QuestV2/HintSystem.h"
#include "framework/display/Engine.h"
#include "framework/ext/Settings.h"
#include "framework/langV2/LangController.h"
#include "game/QB/Cards.h"
#include "game/QB/SaveFiles.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"

namespace qb {

/// The HUD's first panel: a hint, and the ways to the other panels and to the menu.
class HintSettings : public Settings {
public:
    HintSettings() : Settings(Asset{"PreSettings_GD"})
    {
        addButton("watchbtn", [this] { showHint(); });
        addButton("morebtn", [this] { destroy(classOf<Moregamesscreen>()); });
        addButton("settingsbtn", [this] { destroy(classOf<LangSettings>()); });
        // Not one of the panel's buttons, since it works while a hint is shown too.
        Cards::onTap(*this, "mainmenubtn", [] {
            if (SaveFiles::saveGame())
                Engine::instance().endGame();
        });
        LangController::bind(*this, [this] {
            LangController::setText(*this, {"close", "moregames", "mainmenu", "settings"});
            LangController::setText(inner("watchbtn"), {"watch"});
        });
        inner("hintmount").setVisible(false);
    }

private:
    void showHint()
    {
        const std::optional<Hint> hint = HintSystem::getRandomHint();
        if (!hint)
            return;
        disableButtons();
        // The page covers the leaves and their buttons, which would show between and around the pictures.
        inner("hintmount").setVisible(true);
        if (hint->locationClass)
            showPicture(hint->locationClass, {242.5, 40});
        // Alone, the picture sits in the middle of the page.
        showPicture(hint->hintClass, {242.5, hint->locationClass ? 290.15 : 165});
        inner("watchbtn").setVisible(false);
        // Not yet, or the tap that asked for the hint would dismiss it.
        after(0ms, *this, [this] {
            displayRoot().addEventListener(PointerEvent::CLICK, *this, &HintSettings::dismissHint, {.once = true});
        });
    }

    void showPicture(ClassRef pictureClass, Point position)
    {
        // Clear where the card is round, so that the page shows at its corners.
        const auto& picture = pictures_.emplace_back(make<Bitmap>(BitmapData::of(pictureClass)));
        picture->setPosition(position);
        addChild(picture);
    }

    void dismissHint()
    {
        for (const auto& picture : std::exchange(pictures_, {}))
            removeChild(*picture);
        inner("hintmount").setVisible(false);
        enableButtons();
        inner("watchbtn").setVisible(true);
    }

    std::vector<Ref<Bitmap>> pictures_;
};

const ClassRegistration<HintSettings, Settings> registration("QB::HintSettings");

} // namespace qb
