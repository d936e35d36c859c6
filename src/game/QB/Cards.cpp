/*
 * Supplies small helpers for cards and sets up the ending card with its buttons, links and texts.
 * Taps are wired through onTap(), and the texts are set in a function handed to
 * LangController::bind().
 */
#include "game/QB/Cards.h"

#include "framework/display/Engine.h"
#include "framework/langV2/LangController.h"
#include "framework/utils/Ombrix.h"
#include "framework/utils/VersionController.h"
#include "runtime/display/Stage.h"

namespace qb::Cards {

// A value from Ombrix wins if it isn't empty; otherwise the record's own link is used.
std::string addressOf(const LinkRecord& link)
{
    const std::string fromFeed = Ombrix::getValue(link.id).value_or("");
    return fromFeed.empty() ? link.link : fromFeed;
}

void onTap(GraphicsDesignExtension& card, std::string_view button, std::function<void()> action)
{
    card.innerButton(button).addEventListener(PointerEvent::CLICK, card, std::move(action));
}

void keepCentred(DisplayObject& panel)
{
    // With a screen height of 1000, a ratio of 0.8 and a panel 300 high, y is (800 - 300) / 2 =
    // 250. A panel higher than 800 would get a negative y.
    const auto centre = [&panel] {
        panel.setY((Engine::getScreenSize().y * View::resizeViewRatio.y - panel.height()) / 2);
    };
    panel.addEventListener(Event::ADDED_TO_STAGE, panel, centre);
    // After the scene has been rescaled.
    displayRoot().addEventListener(Event::RESIZE, panel, centre, {.priority = -1});
}

void setUpEnding(GraphicsDesignExtension& card, Ending ending)
{
    // A rateX of 0 leaves both buttons as they are in the art.
    if (ending.rateX != 0) {
        card.inner("start2btn").setVisible(false);
        card.inner("ratebtn").setX(ending.rateX);
    }
    onTap(card, "offerbtn", [] {
        // Looked up at the tap and not during set-up, so the link is the one in force at that
        // moment.
        const LinkRecord& offer = ENUM::getDefaultBannerData(ENUM::DEFAULT_ENDING_BANNER_LINK);
        VersionController::link(addressOf(offer), offer.id, "Sponsor");
    });
    onTap(card, "ratebtn", [] {
        const LinkRecord& rating = ENUM::getDefaultBannerData(ENUM::DEFAULT_ENDING_RATING_LINK);
        VersionController::link(rating.link, rating.id, "Sponsor");
    });
    // Copies ending, because the parameter is gone once this function returns; card is held by
    // reference and has to outlive the binding.
    LangController::bind(card, [&card, ending] {
        LangController::setText(card, {"finalB"});
        LangController::setTextDirect(card.inner("finalAtxt"), ending.headingKey);
        LangController::setTextDirect(*card.inner<Container>("closebtn").getChildByName("restartgametxt"),
                                      ending.closeKey);
        LangController::setText(card.inner("start2btn"), {"start2"});
        LangController::setText(card.inner("offerbtn"), {"offer"});
        LangController::setText(card.inner("ratebtn"), {"rate"});
    });
}

} // namespace qb::Cards
