/*
 * Builds the two start buttons and a banner, then settles the language. build runs on creation and
 * wires the buttons to SaveFiles::play; loaded runs on a real load and either hides the Hud or
 * opens the language panel. The banner stays hidden until placeBanner has positioned it, and its
 * picture is added as soon as the feed is ready.
 */
#include "framework/QuestV2/InteractiveScreen.h"
#include "framework/langV2/LangController.h"
#include "framework/utils/Ombrix.h"
#include "framework/utils/VersionController.h"
#include "game/QB/Cards.h"
#include "game/QB/MobileMain.h"
#include "game/QB/SaveFiles.h"
#include "runtime/core/ClassRegistration.h"

namespace qb {

/// The title screen, from which either part is started or resumed. It asks for a language when none is stored.
class Menu : public InteractiveScreen {
public:
    Menu() : InteractiveScreen(Asset{"Menu_GD"})
    {
        // Removes dummytxt0 to dummytxt6. A change in the number of fields in the art has to be
        // matched in kSampleFields.
        for (int field = 0; field < kSampleFields; ++field)
            inner("dummytxt" + std::to_string(field)).removeFromParent();
        listen(ScreenEvent::CREATE, &Menu::build);
        listen(ScreenEvent::SCREEN_LOAD, &Menu::loaded);
    }

private:
    static constexpr Asset kPartOne{"Playpart1_GD"};
    static constexpr Asset kPartTwo{"Playpart2_GD"};
    /// The art's sample text fields, dummytxt0 and on, which are not for show.
    static constexpr int kSampleFields = 7;

    void build()
    {
        UseItem& one = createUseItem(kPartOne, {}, {.location = {82.4, 632}});
        UseItem& two = createUseItem(kPartTwo, {}, {.location = {566.55, 632}});
        one.addAction([] { SaveFiles::play(SaveFiles::Part::One); });
        two.addAction([] { SaveFiles::play(SaveFiles::Part::Two); });
        // The callback outlives build, so it holds the buttons through Ref and not through the
        // local references.
        LangController::bind(*this, [one = Ref(&one), two = Ref(&two)] {
            LangController::setText(*one, {"start1"});
            LangController::setText(*two, {"start2"});
        });
        buildBanner();
    }

    Container& banner() const { return inner<Container>("defaultimg"); }

    void buildBanner()
    {
        Cards::onTap(*this, "defaultimg", [] {
            const LinkRecord& advertised = ENUM::getDefaultBannerData(ENUM::DEFAULT_MENU_BANNER_LINK);
            VersionController::sponsorLink(advertised.id, Cards::addressOf(advertised));
        });
        // The feed may not be ready yet; in that case the picture is added when COMPLETE arrives.
        if (Ombrix::initialized())
            showFeedPicture();
        else
            Ombrix::addEventListener(Event::COMPLETE, *this, &Menu::showFeedPicture);

        // Measured once, before any move, so that each later resize starts from the drawn position
        // and not from the last result.
        drawnBanner_ = banner().bounds();
        // Hidden here and shown by placeBanner, so it is not seen at its drawn place before it has
        // been moved.
        banner().setVisible(false);
        after(200ms, *this, &Menu::placeBanner);
        displayRoot().addEventListener(Event::RESIZE, *this, &Menu::placeBanner, {.priority = -1});
    }

    void showFeedPicture()
    {
        // The feed has one picture for the whole process, which each menu takes over from the last.
        Container& picture = Ombrix::loadImage(nullptr, "dorvFeat_img");
        picture.setPosition({8.5, 72.9});
        banner().addChild(&picture);
    }

    void placeBanner()
    {
        constexpr double kGap = 11;
        // With an offset of 100, a screen height of 600 and a ratio of 1.5, the visible bottom is
        // 1050. A banner 200 high then gets its top at 1050 - 200 - 11 = 839. With no offset it
        // keeps its drawn top.
        const double visibleBottom = (View::resizeViewOffset + Engine::getScreenSize().y) * View::resizeViewRatio.y;
        const double top = View::resizeViewOffset == 0 ? drawnBanner_.y : visibleBottom - drawnBanner_.height - kGap;
        // The origin need not be the top edge of the bounds, so it is moved by the difference.
        // With y at 10, bounds starting at 4 and a top of 839, y becomes 845 and the bounds start
        // at 839.
        banner().setY(banner().y() + top - banner().bounds().y);
        banner().setVisible(true);
    }

    void loaded(const ScreenEvent& event)
    {
        // An invoking load leaves the inventory, the save binding and the language alone.
        if (event.data.invoking)
            return;
        hideInventory();
        MobileMain::unbindSaveOnExit();
        // Both branches are put off with a timer, so they run after this handler has returned.
        if (LangController::loadStored(SaveFiles::kLanguage))
            after(0ms, *this, &Hud::hide);
        else
            after(1ms, *this, &Menu::askForLanguage);
    }

    void askForLanguage()
    {
        // A game may have been started over this menu in the meantime.
        if (!stage())
            return;
        Hud::createSettings(classOf<Languagescreen>());
        // Closing the panel hides the Hud, as the other branch of loaded does at once when a
        // language is stored.
        Hud::reference()->addEventListener(EngineEvent::DESTROY, *this, &Hud::hide, {.once = true});
    }

    Rect drawnBanner_;
};

const ClassRegistration<Menu, InteractiveScreen> registration("QB.screens::Menu");

} // namespace qb
