#pragma once

#include "framework/utils/StaticDispatcher.h"
#include "runtime/display/Container.h"

namespace vel {

/// The publisher's cross-promotion feed: an XML document whose root's children name pictures and store pages.
/// It sends Event::COMPLETE when the document has arrived. Nothing is retried, and every failure is silent, so the
/// game's own art stays in place. The document and both caches last as long as the process.
class Ombrix : public StaticDispatcher<Ombrix> {
public:
    /// Fetches the document of this device's store, and on its arrival the pictures of `precacheKeys`.
    static void init(const std::string& androidAddress, const std::string& iosAddress, const std::string& amazonAddress,
                     std::vector<std::string> precacheKeys = {});
    static bool initialized();
    /// None before the document has arrived. Empty for a key that it lacks, or that holds no web or store address.
    static std::optional<std::string> getValue(const std::string& key);

    /// A container that shows the key's picture once it has loaded, on top of `container` when there is one.
    /// Only the first call for a key has any effect; later ones return the same loader, wherever it is.
    static Container& loadImage(Container* container, const std::string& key, Point position = {});

    /// Wraps `image` in a button on top of `container`. A tap opens the document's address for the key, read at the
    /// tap; where there is none the sponsor's link opens. Only the first call for a key and an image name has any
    /// effect; later ones return the same button and leave their image alone.
    static Container& createLinkButton(Container& container, DisplayObject& image, const std::string& key,
                                       Point position = {});
};

} // namespace vel
