/*
 * Turns stored symbols into classes that can be created by name. Loading a folder reads its index,
 * registers a class for each name and notes which folder holds it. Creating such a class runs its
 * factory, which asks for the symbol's drawing and builds an object from it. The drawing is read
 * from disk on first request and then kept for later instances.
 */
#include "runtime/art/ArtLibrary.h"

#include "runtime/art/ArtFolder.h"
#include "runtime/art/Instantiate.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/core/Error.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"

namespace vel {
namespace {

struct Entry {
    // Points into Library::folders, a std::map, whose elements stay put when others are added.
    ArtFolder* folder = nullptr;
    std::optional<Drawing> drawing;
};

struct Library {
    std::map<std::filesystem::path, ArtFolder> folders;
    std::map<std::string, Entry, std::less<>> symbols;
};

// Never destroyed, since static services hold instances until the process exits.
Library& library()
{
    static auto* const instance = new Library;
    return *instance;
}

ClassRef baseFor(Drawing::Kind kind)
{
    if (kind == Drawing::Kind::Timeline)
        return classOf<Clip>();
    return kind == Drawing::Kind::Button ? classOf<Button>() : classOf<Container>();
}

void registerSymbol(const std::string& name, Drawing::Kind kind)
{
    registerClass({.qualifiedName = name, .base = baseFor(kind), .factory = [name](ClassRef graphicsClass) {
                       // The symbol supplies its own graphics, so a graphics class passed in is
                       // refused.
                       if (graphicsClass)
                           detail::refuseConstruction(ClassRef::named(name), graphicsClass);
                       return Ref<Object>(instantiate(ArtLibrary::drawing(name)));
                   }});
}

} // namespace

void ArtLibrary::load(const std::filesystem::path& folder)
{
    // Different spellings of one path, such as "art" and "art/.", must give the same key, or the
    // folder would be registered twice.
    const std::filesystem::path root = std::filesystem::weakly_canonical(std::filesystem::absolute(folder));
    if (library().folders.contains(root))
        return;
    // Read before the folder is added: if this throws, the library is unchanged and a later load
    // can try again.
    const ArtFolder::Index index = ArtFolder(root).readIndex();
    ArtFolder& added = library().folders.emplace(root, root).first->second;
    for (const auto& [name, kind] : index) {
        registerSymbol(name, kind);
        library().symbols[name].folder = &added;
    }
}

std::vector<ClassRef> ArtLibrary::symbols()
{
    std::vector<ClassRef> classes;
    for (const auto& [name, entry] : library().symbols)
        classes.push_back(ClassRef::named(name));
    return classes;
}

const Drawing& ArtLibrary::drawing(std::string_view symbol)
{
    const auto found = library().symbols.find(symbol);
    if (found == library().symbols.end())
        throw Error("The art has no symbol '" + std::string(symbol) + "'");
    Entry& entry = found->second;
    // If reading throws, the entry stays empty and the next call reads again. Once filled it is
    // never replaced, so references handed out remain valid.
    if (!entry.drawing)
        entry.drawing = entry.folder->readSymbol(found->first);
    return *entry.drawing;
}

} // namespace vel
