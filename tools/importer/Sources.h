#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace vel::importer {

class SourceFile;

/// An element of a source file, or none.
struct Element {
    const SourceFile* file = nullptr;
    pugi::xml_node node;

    explicit operator bool() const { return file != nullptr; }
    bool operator==(const Element& other) const { return node == other.node; }

    std::string_view tag() const { return node.name(); }
    bool has(const char* attribute) const { return !node.attribute(attribute).empty(); }
    std::string_view text(const char* attribute, const char* fallback = "") const;
    std::vector<Element> children() const;

    /// "file:line".
    std::string place() const;
    /// Throws an Error that names the file, the line and the cause.
    [[noreturn]] void fail(const std::string& cause) const;
};

struct Stylesheet {
    /// Its addresses are relative to this file.
    std::filesystem::path file;
    std::string rules;
};

/// One parsed SVG file.
class SourceFile {
public:
    /// Throws when the file or a stylesheet of it cannot be read.
    explicit SourceFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    const std::vector<Element>& symbols() const { return symbols_; }
    const std::vector<Stylesheet>& stylesheets() const { return stylesheets_; }
    std::vector<Element> withId(const std::string& id) const;
    std::string placeOf(std::ptrdiff_t offset) const;

private:
    void index(Element element);
    void linkStylesheet(Element instruction);

    std::filesystem::path path_;
    std::string text_;
    pugi::xml_document document_;
    std::multimap<std::string, Element> ids_;
    std::vector<Element> symbols_;
    std::vector<Stylesheet> stylesheets_;
};

/// The source files, each parsed when it is first needed. Any thread may ask.
class Sources {
public:
    const SourceFile& file(const std::filesystem::path& path);
    /// The element at an address such as "../kit.svg#hand", written in the file `base`. Blames `user` if there is none.
    Element resolve(Element user, const std::filesystem::path& base, std::string_view address);
    /// The element that the `href` of `user` names.
    Element target(Element user);

private:
    std::mutex mutex_;
    std::map<std::filesystem::path, std::unique_ptr<SourceFile>> files_;
};

} // namespace vel::importer
