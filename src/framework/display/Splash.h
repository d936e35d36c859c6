#pragma once

#include "framework/display/Intro.h"

namespace vel {

/// A start-up animation that opens a link at every click: its own, or else the sponsor's.
class Splash : public Intro {
public:
    struct CustomLink {
        std::string link;
        std::string name;
        std::string group;
    };
    static CustomLink createCustomLink(std::string link, std::string name, std::string group)
    {
        return {std::move(link), std::move(name), std::move(group)};
    }

    explicit Splash(ClassRef graphicsClass, Point location = {}, Point scale = {1, 1}, bool clickable = true,
                    std::optional<CustomLink> customLink = {});

protected:
    void addLinkListener() { listen(PointerEvent::CLICK, &Splash::openLink); }
    void removeLinkListener() { removeEventListener(PointerEvent::CLICK, *this, &Splash::openLink); }

private:
    void openLink();

    std::optional<CustomLink> customLink_;
};

} // namespace vel
