/*
 * Loads SVG files, indexes their elements and finds the one that an address names. Constructing a
 * SourceFile reads and parses the text, takes in the linked stylesheets, then walks the tree once
 * for ids, symbols and embedded styles. Elements are light handles that point back at their
 * SourceFile, so it has to stay at one place in memory while they are in use; Sources holds each
 * file through a pointer for that.
 */
#include "importer/Sources.h"

#include "runtime/art/ArtFolder.h"
#include "runtime/core/Error.h"

#include <algorithm>

namespace vel::importer {

std::string_view Element::text(const char* attribute, const char* fallback) const
{
    return node.attribute(attribute).as_string(fallback);
}

std::vector<Element> Element::children() const
{
    std::vector<Element> elements;
    for (const pugi::xml_node child : node) {
        if (child.type() == pugi::node_element)
            elements.push_back({file, child});
    }
    return elements;
}

std::string Element::place() const { return file->placeOf(node.offset_debug()); }

void Element::fail(const std::string& cause) const { throw Error(place() + ": " + cause); }

SourceFile::SourceFile(std::filesystem::path path) : path_(std::move(path)), text_(readWholeFile(path_))
{
    // Processing instructions are kept for the stylesheet links below, and text of white space
    // alone because the parser would otherwise drop it. The parser works on its own copy, so text_
    // stays as it was read and offsets still lead to the right lines.
    const pugi::xml_parse_result result =
        document_.load_buffer(text_.data(), text_.size(), pugi::parse_default | pugi::parse_pi | pugi::parse_ws_pcdata);
    if (!result)
        throw Error(placeOf(result.offset) + ": " + result.description());
    for (const pugi::xml_node instruction : document_.children("xml-stylesheet"))
        linkStylesheet({this, instruction});
    index({this, document_.document_element()});
}

void SourceFile::linkStylesheet(Element instruction)
{
    pugi::xml_document attributes;
    // To the parser the content of an instruction is plain text. Wrapped as an element, it can be
    // parsed again for its href.
    attributes.load_string((std::string("<link ") + instruction.node.value() + "/>").c_str());
    const auto file = (path_.parent_path() / attributes.first_child().attribute("href").value()).lexically_normal();
    if (!std::filesystem::is_regular_file(file))
        instruction.fail("there is no stylesheet " + file.string());
    stylesheets_.push_back({file, readWholeFile(file)});
}

void SourceFile::index(Element element)
{
    // Duplicate ids are all kept, so that resolve can name two of the places when somebody uses
    // one.
    if (element.has("id"))
        ids_.emplace(element.text("id"), element);
    if (element.has("data-symbol"))
        symbols_.push_back(element);
    if (element.tag() == "style") {
        stylesheets_.push_back({path_, {}});
        for (const pugi::xml_node part : element.node)
            stylesheets_.back().rules += part.value();
    }
    for (const Element child : element.children())
        index(child);
}

std::vector<Element> SourceFile::withId(const std::string& id) const
{
    std::vector<Element> found;
    for (auto [entry, end] = ids_.equal_range(id); entry != end; ++entry)
        found.push_back(entry->second);
    return found;
}

std::string SourceFile::placeOf(std::ptrdiff_t offset) const
{
    const auto end = text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_));
    return path_.string() + ":" + std::to_string(1 + std::count(text_.begin(), end, '\n'));
}

const SourceFile& Sources::file(const std::filesystem::path& path)
{
    const std::filesystem::path normal = path.lexically_normal();
    const std::scoped_lock lock(mutex_);
    // The lock is held during parsing, so threads that ask for the same path at once share one
    // parse. If the constructor throws, the entry stays null and the next request tries again.
    auto& known = files_[normal];
    if (!known)
        known = std::make_unique<SourceFile>(normal);
    return *known;
}

Element Sources::resolve(Element user, const std::filesystem::path& base, std::string_view address)
{
    const std::string quoted = "'" + std::string(address) + "'";
    const std::size_t hash = address.find('#');
    if (hash == std::string_view::npos)
        user.fail(quoted + " names no element");
    const SourceFile* source = user.file;
    // For "../kit.svg#hand" hash is 10 and the first ten characters are the path. An address that
    // starts with '#' is looked up in the file of the user, whatever the base.
    if (hash > 0) {
        try {
            source = &file(base.parent_path() / address.substr(0, hash));
        } catch (const Error& error) {
            user.fail(quoted + " is out of reach: " + error.what());
        }
    }
    const std::vector<Element> found = source->withId(std::string(address.substr(hash + 1)));
    if (found.empty())
        user.fail("there is no " + quoted);
    if (found.size() > 1)
        user.fail(quoted + " is both " + found[0].place() + " and " + found[1].place());
    return found.front();
}

Element Sources::target(Element user)
{
    return resolve(user, user.file->path(), user.text(user.has("href") ? "href" : "xlink:href"));
}

} // namespace vel::importer
