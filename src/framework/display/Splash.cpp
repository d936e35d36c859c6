/*
 * Turns a click on a start-up animation into a link: its own when one was given, otherwise the
 * sponsor's, both opened through VersionController.
 */
#include "framework/display/Splash.h"

#include "framework/utils/VersionController.h"
#include "runtime/core/ClassRegistration.h"

namespace vel {
namespace {
const ClassRegistration<Splash, Intro> registration("com.velmora.display::Splash");
}

Splash::Splash(ClassRef graphicsClass, Point location, Point scale, bool clickable,
               std::optional<CustomLink> customLink)
    : Intro(graphicsClass, {}, location, scale), customLink_(std::move(customLink))
{
    setButtonMode(clickable);
    if (clickable) {
        addLinkListener();
        // Only a clickable splash has a link listener to take off, so DESTROY is listened for only
        // in this branch.
        listen(EngineEvent::DESTROY, &Splash::removeLinkListener);
    }
}

void Splash::openLink()
{
    if (!customLink_) {
        VersionController::sponsorLink("Splash");
        return;
    }
    VersionController::link(customLink_->link, customLink_->name, customLink_->group);
    if (customLink_->group == "Developer")
        VersionController::logMetric("Links_Sum", "Developer");
}

} // namespace vel
