/*
 * Writes the shapes of a run as the content of one SVG that refers to nothing outside itself.
 * Run::svg walks the shapes in order and has a Writer open and close the groups around them. While
 * copying, the Writer gives each element referred to a new id and queues it, and notes each file
 * it copies from. Its finish then works off both queues, adding definitions and style sheets until
 * nothing new turns up. Apart from that, seenFrom recasts wrappers for content drawn in another
 * coordinate space.
 */
#include "importer/Run.h"

#include "importer/Animation.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace vel::importer {
namespace {

// With !important these rules win over plain attributes and ordinary style rules. Fills turn solid
// black, and strokes and filters add nothing to the shape.
constexpr std::string_view kSilhouette =
    "* { fill: #000 !important; fill-opacity: 1 !important; stroke: none !important;"
    " opacity: 1 !important; filter: none !important }";

/// Editors' own attributes have a prefix.
bool isDrawn(std::string_view attribute)
{
    // The id is dropped because copies get ids of their own. A name such as "editor:label" goes
    // for its colon; the two prefixed names that SVG itself uses stay.
    return attribute != "id" && !attribute.starts_with("data-") && attribute != "xmlns" &&
           (attribute.find(':') == std::string_view::npos || attribute == "xml:space" || attribute == "xlink:href");
}

bool isPlacing(std::string_view attribute) { return attribute == "transform" || attribute == "opacity"; }

// What a group hands on to its content or applies to it as a whole, such as fill, class or filter.
// Transform and opacity are left out because open writes them from the wrapper's own fields.
bool isPresentation(std::string_view attribute)
{
    static const std::set<std::string_view> geometry{"x", "y", "width", "height", "href", "xlink:href"};
    return isDrawn(attribute) && !isPlacing(attribute) && !geometry.contains(attribute);
}

bool presents(Element element)
{
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        if (isPresentation(attribute.name()))
            return true;
    }
    return false;
}

/// Rounded, so that the same number reached in two ways reads the same.
std::string decimal(double value) { return std::to_string(std::round(value * 1e6) / 1e6 + 0.0); }

std::string matrixText(const Matrix& m)
{
    std::string text = "matrix(";
    for (const double value : {m.a, m.b, m.c, m.d, m.tx, m.ty})
        text += decimal(value) + " ";
    // Replaces the space after the last number.
    text.back() = ')';
    return text;
}

// Numeric references serve attribute values and element text alike: "&" becomes "&#38;".
void appendEscaped(std::string& out, std::string_view text)
{
    for (const char letter : text) {
        if (letter == '&' || letter == '<' || letter == '>' || letter == '"')
            out += "&#" + std::to_string(int{letter}) + ";";
        else
            out += letter;
    }
}

/// Copies elements into one document, and with them all that they refer to.
class Writer {
public:
    Writer(Sources& sources, const SourceFile& home) : sources_(sources), files_{&home} {}

    void open(const Wrapper& wrapper)
    {
        body_ += "<g";
        if (wrapper.transform != Matrix{})
            body_ += " transform=\"" + matrixText(wrapper.transform) + "\"";
        if (wrapper.opacity != 1)
            body_ += " opacity=\"" + decimal(wrapper.opacity) + "\"";
        if (wrapper.element)
            writeAttributes(body_, wrapper.element, isPresentation);
        if (const auto& clip = wrapper.clip) {
            // The letter keeps these ids apart from those of idOf, which begin with "d". The
            // rectangle is read in the group's own coordinates, after its transform.
            const std::string id = "c" + std::to_string(clipCount_++);
            definitions_ += "<clipPath id=\"" + id + "\"><rect x=\"" + decimal(clip->x) + "\" y=\"" + decimal(clip->y) +
                            "\" width=\"" + decimal(clip->width) + "\" height=\"" + decimal(clip->height) +
                            "\"/></clipPath>";
            body_ += " clip-path=\"url(#" + id + ")\"";
        }
        body_ += ">";
    }

    void close(std::size_t count)
    {
        for (; count > 0; --count)
            body_ += "</g>";
    }

    void add(const Run::Shape& shape) { writeElement(body_, shape.element, {}, shape.placed); }

    // Call it once, after the last group is closed, as it completes both lists and joins the
    // parts.
    std::string finish(Element blamed, std::string_view extraRules)
    {
        std::string rules;
        std::set<std::pair<std::filesystem::path, std::string_view>> written;
        // Either list grows while the other is written.
        for (std::size_t file = 0, next = 0; file < files_.size() || next < referred_.size();) {
            if (next < referred_.size()) {
                // The element is passed by value, which matters because writing it can lengthen
                // referred_ and move its contents. A gradient d0 that refers to another queues
                // that one as d1, to be written in a later round.
                writeElement(definitions_, referred_[next], idOf(referred_[next]), false);
                ++next;
                continue;
            }
            const SourceFile* const source = files_[file++];
            for (const Stylesheet& sheet : source->stylesheets()) {
                // A sheet within the file is blamed on the file itself, one from elsewhere on the
                // given element.
                const Element user = sheet.file == source->path() ? Element{source, {}} : blamed;
                // A sheet that several files use is written once.
                if (written.emplace(sheet.file, sheet.rules).second)
                    appendEscaped(rules, withLocalAddresses(user, sheet.file, sheet.rules));
            }
        }
        // The extra rules come last, so that they win over earlier ones of equal weight.
        return "<style>" + rules + std::string(extraRules) + "</style><defs>" + definitions_ + "</defs>" + body_;
    }

private:
    // The id is the position in referred_, which grows only at its end, so ids already written
    // stay right. Asking again for the same element gives the same id, which also ends circular
    // references.
    std::string idOf(Element element)
    {
        auto found = std::find(referred_.begin(), referred_.end(), element);
        if (found == referred_.end())
            found = referred_.insert(found, element);
        return "d" + std::to_string(found - referred_.begin());
    }

    std::string withLocalAddresses(Element user, const std::filesystem::path& base, std::string_view text)
    {
        constexpr std::string_view kOpening = "url(";
        std::string result;
        for (std::size_t at = text.find(kOpening); at != std::string_view::npos; at = text.find(kOpening)) {
            const std::size_t end = text.find(')', at);
            if (end == std::string_view::npos)
                user.fail("a url( is not closed");
            std::string address(text.substr(at + kOpening.size(), end - at - kOpening.size()));
            std::erase_if(address, [](char letter) { return letter == '"' || letter == '\''; });
            result += text.substr(0, at);
            result += "url(#" + idOf(sources_.resolve(user, base, address));
            // The closing bracket stays in the text and is copied with the next piece. For
            // "url(#sky) x", end is 8, the result so far is "url(#d0" and ") x" remains.
            text.remove_prefix(end);
        }
        return result += text;
    }

    template <class Wanted>
    void writeAttributes(std::string& out, Element element, const Wanted& wanted)
    {
        // Every element written passes through here, so finish learns of each file whose style
        // sheets may apply.
        if (std::ranges::find(files_, element.file) == files_.end())
            files_.push_back(element.file);
        for (const pugi::xml_attribute attribute : element.node.attributes()) {
            const std::string_view name = attribute.name();
            if (!wanted(name))
                continue;
            // Both "href" and "xlink:href" are written as plain href, pointing at the copy.
            if (name.ends_with("href")) {
                out += " href=\"#" + idOf(sources_.target(element));
            } else {
                out.append(" ").append(name).append("=\"");
                appendEscaped(out, withLocalAddresses(element, element.file->path(), attribute.value()));
            }
            out += '"';
        }
    }

    // Children are written without ids: one that is referred to gets a separate copy among the
    // definitions. Leaving out the placing attributes concerns the outermost element only.
    // Comments and animations are dropped.
    void writeElement(std::string& out, Element element, const std::string& id, bool placed)
    {
        out.append("<").append(element.tag());
        if (!id.empty())
            out += " id=\"" + id + "\"";
        writeAttributes(out, element,
                        [placed](std::string_view name) { return isDrawn(name) && !(placed && isPlacing(name)); });
        out += ">";
        for (const pugi::xml_node node : element.node) {
            const Element child{element.file, node};
            if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
                appendEscaped(out, node.value());
            else if (node.type() == pugi::node_element && !isAnimation(child))
                writeElement(out, child, {}, false);
        }
        out.append("</").append(element.tag()).append(">");
    }

    Sources& sources_;
    std::vector<const SourceFile*> files_;
    std::vector<Element> referred_;
    std::string definitions_;
    std::string body_;
    int clipCount_ = 0;
};

} // namespace

// Here `space` is the wrapper's full transform seen from within `inner`, and `written` is the
// product of the transforms given out so far. Groups that present nothing are skipped, but their
// transforms still count in `space`. With `inner` moving by 10 and a clipped group by 4, the group
// gets a move of -6.
Wrappers seenFrom(const Wrappers& wrappers, const Matrix& inner)
{
    Wrappers seen;
    Matrix space = inner.inverted();
    Matrix written;
    for (const auto& wrapper : wrappers) {
        space = space * wrapper->transform;
        const Element element = wrapper->element;
        if (!element || !presents(element))
            continue;
        // A clip depends on where its group lies, a filter on how it is turned and scaled, and a colour on neither.
        Matrix needed = written;
        // Tested first because a clip needs the whole matrix, which suits a filter on the same
        // element too.
        if (element.has("clip-path") || element.has("mask"))
            needed = space;
        else if (element.has("filter") || element.has("class") || element.has("style"))
            needed = {space.a, space.b, space.c, space.d};
        seen.push_back(std::make_shared<Wrapper>(Wrapper{element, written.inverted() * needed}));
        written = needed;
    }
    // Undoes what was written, so that the content itself is not moved: by +6 in the example
    // above.
    if (written != Matrix{})
        seen.push_back(std::make_shared<Wrapper>(Wrapper{.transform = written.inverted()}));
    return seen;
}

std::string Run::svg(Sources& sources, const SourceFile& home, bool silhouette) const
{
    Writer writer(sources, home);
    Wrappers open;
    for (const Shape& shape : shapes_) {
        // Wrappers are shared pointers, compared by identity. With A, B, C open and a shape in A,
        // D, two groups are closed and D is opened. Keeping A open lets its opacity or filter act
        // on its shapes together, not on each alone.
        const auto [closing, opening] = std::ranges::mismatch(open, shape.wrappers);
        writer.close(static_cast<std::size_t>(open.end() - closing));
        for (auto wrapper = opening; wrapper != shape.wrappers.end(); ++wrapper)
            writer.open(**wrapper);
        writer.add(shape);
        open = shape.wrappers;
    }
    writer.close(open.size());
    return writer.finish(first(), silhouette ? kSilhouette : "");
}

} // namespace vel::importer
