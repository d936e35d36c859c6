/*
 * Fetches an XML document of addresses, turns the children of its root into a map from name to
 * address, and serves pictures and link buttons from that map. When the answer to `init` parses,
 * the map is replaced, listeners hear COMPLETE and the precache keys are loaded. Containers are
 * handed out at once and cached, and a picture joins its container later, when download and
 * decoding have both succeeded.
 */
#include "framework/utils/Ombrix.h"

#include "BuildSettings.h"
#include "framework/utils/Utils.h"
#include "framework/utils/VersionController.h"
#include "runtime/Host.h"
#include "runtime/display/DownloadedPicture.h"
#include "runtime/platform/Address.h"

#include <pugixml.hpp>

namespace vel {
namespace {

constexpr std::size_t kLargestDocument = 256 << 10;
constexpr std::size_t kLargestPicture = 4 << 20;
constexpr int kLongestSide = 2048;

using Document = std::map<std::string, std::string>;

// Empty until a first document has been parsed. A later fetch that fails leaves the earlier
// document in force.
std::optional<Document> document;
/// Counts the starts; a document fetched for an earlier one is dropped, since its listeners are gone.
int starts = 0;
std::map<std::string, Ref<Container>> images;
std::map<std::string, Ref<Container>> buttons;

/// Of two elements of one name, the first counts.
std::optional<Document> parse(const Bytes& text)
{
    // Read as a fragment, which keeps the stray text and further roots that a document must not have.
    pugi::xml_document xml;
    // The default flags leave comments and the XML declaration out of the tree, so the first child
    // is the root element even when a declaration precedes it. Trimming lets an address stand on a
    // line of its own.
    if (!xml.load_buffer(text.data(), text.size(),
                         pugi::parse_default | pugi::parse_trim_pcdata | pugi::parse_fragment))
        return {};
    const pugi::xml_node root = xml.first_child();
    // Two roots, or text after the root, give it a sibling, and the whole document is refused.
    // Empty input has no first child and fails the type test.
    if (root.type() != pugi::node_element || !root.next_sibling().empty())
        return {};

    Document addresses;
    for (const pugi::xml_node entry : root.children()) {
        const std::string address = entry.child_value();
        // `emplace` leaves an existing entry alone. A refused address is stored as empty rather
        // than skipped, so a later element of the same name cannot take its place.
        addresses.emplace(entry.name(), Address::isWebOrStore(address) ? address : "");
    }
    return addresses;
}

void loadPicture(const std::string& address, const Ref<Container>& loader)
{
    if (!Address::isWeb(address))
        return;
    const auto show = [loader](const std::optional<DecodedPicture>& picture) {
        if (picture)
            loader->addChild(make<DownloadedPicture>(*picture));
    };
    host().network().fetch(address, kLargestPicture, [show](std::optional<Bytes> file) {
        if (file)
            host().network().decodePicture(std::move(*file), kLongestSide, show);
    });
}

} // namespace

void Ombrix::init(const std::string& androidAddress, const std::string& iosAddress, const std::string& amazonAddress,
                  std::vector<std::string> precacheKeys)
{
    // The captures are evaluated here, before the fetch. If `init` runs twice, the first answer
    // carries 1 while `starts` is already 2, so it is ignored.
    const auto arrive = [events = Ref(&renewDispatcher()), start = ++starts,
                         keys = std::move(precacheKeys)](const auto& text) {
        std::optional<Document> parsed = text && start == starts ? parse(*text) : std::nullopt;
        if (!parsed)
            return;
        document = std::move(parsed);
        // Listeners come first, so that a picture that one of them asks for lands in its own container.
        events->dispatchEvent(Event::COMPLETE);
        for (const std::string& key : keys)
            loadImage(nullptr, key);
    };
    const std::string& deviceAddress = Utils::isIOS() ? iosAddress : androidAddress;
    host().network().fetch(config::AMAZON_STORE ? amazonAddress : deviceAddress, kLargestDocument, arrive);
}

bool Ombrix::initialized() { return document.has_value(); }

std::optional<std::string> Ombrix::getValue(const std::string& key)
{
    if (!document)
        return {};
    const auto found = document->find(key);
    return found != document->end() ? found->second : "";
}

Container& Ombrix::loadImage(Container* container, const std::string& key, Point position)
{
    // A reference into the map: assigning to it below is what caches the container.
    Ref<Container>& loader = images[key];
    if (loader)
        return *loader;
    loader = make<Container>();
    // The address is looked up this once. Before the document has arrived it is empty and the
    // container stays without a picture, so ask for pictures after COMPLETE.
    loadPicture(getValue(key).value_or(""), loader);
    loader->setPosition(position);
    if (container)
        container->addChild(loader);
    return *loader;
}

Container& Ombrix::createLinkButton(Container& container, DisplayObject& image, const std::string& key, Point position)
{
    // Joined as in "promo,banner", so one key can serve several images, each with its own button.
    Ref<Container>& button = buttons[key + "," + image.name()];
    if (button)
        return *button;
    button = make<Container>();
    button->setPosition(position);
    button->addChild(&image);
    button->setButtonMode(true);
    button->addEventListener(PointerEvent::CLICK,
                             [key] { VersionController::sponsorLink(key, getValue(key).value_or("")); });
    container.addChild(button);
    return *button;
}

} // namespace vel
