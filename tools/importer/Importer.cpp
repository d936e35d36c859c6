/*
 * Collects the symbols of SVG files, builds each into a drawing, paints the pictures the output
 * lacks and writes an index of what can be used. Files are added first, then run builds in rounds,
 * because a built symbol may name instances that need building too. Painting follows, and the
 * index comes last, since it admits a symbol only when its pictures and all it holds are there. An
 * Error ends only the piece of work it arose in and is gathered in the report.
 */
#include "importer/Importer.h"

#include "importer/SymbolBuilder.h"
#include "runtime/core/Error.h"
#include "runtime/core/Parallel.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace vel::importer {
namespace {

namespace fs = std::filesystem;

// Sorted, because the order of a directory iterator is unspecified and the first definition of a
// symbol is the one that stays. The extension must match exactly, so "a.SVG" is passed over.
std::vector<fs::path> svgFilesUnder(const fs::path& folder)
{
    if (!fs::is_directory(folder))
        throw Error(folder.string() + " is not a folder");
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".svg")
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

// "Door_2" passes, while "" and "door-2" do not. The letter is taken as unsigned because
// std::isalnum is undefined for negative values.
bool isClassName(std::string_view name)
{
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; });
}

class Import {
public:
    Import(const ArtFolder& output, std::ostream* progress) : output_(output), progress_(progress) {}

    /// Takes up the symbols of a file that `wanted` accepts.
    void addFile(const fs::path& file, const std::function<bool(const std::string&)>& wanted)
    {
        // The outer attempt covers reading the file, the inner one a single symbol, so that a bad
        // symbol does not stop those after it.
        attempt([&] {
            for (const Element symbol : sources_.file(file).symbols()) {
                if (wanted(std::string(symbol.text("id"))))
                    attempt([&] { addSymbol(symbol); });
            }
        });
    }

    ImportReport run()
    {
        // This ends because a symbol joins waiting_ only when its name is new to symbols_, even if
        // symbols hold each other.
        while (!waiting_.empty())
            buildWaiting();
        paintMissing();
        ArtFolder::Index index;
        for (const auto& [name, symbol] : symbols_) {
            // New for each symbol, since isSound leaves its entries in the path when it throws.
            std::vector<Element> path;
            attempt([&, &name = name, &symbol = symbol] {
                if (isSound(symbol, path))
                    index.emplace(name, symbol.built->drawing.kind);
            });
        }
        output_.writeIndex(index);
        report_.symbols = index.size();
        return report_;
    }

    // Call it after run, which fills digests_. The names include symbols that failed, so their
    // earlier output is kept.
    void deleteUnused() const
    {
        std::set<std::string> names;
        for (const auto& [name, symbol] : symbols_)
            names.insert(name);
        output_.keepOnly(names, digests_);
    }

private:
    struct Symbol {
        Element element;
        std::optional<BuiltSymbol> built;
    };

    /// Notes the error of `work`, and goes on.
    void attempt(const std::function<void()>& work)
    {
        try {
            work();
        } catch (const Error& error) {
            // Work may run on several threads. A lock that the work itself held is released by
            // unwinding before this one is taken.
            const std::scoped_lock lock(mutex_);
            report_.errors.insert(error.what());
        }
    }

    // Runs on one thread only, between the parallel steps, so symbols_ and waiting_ need no lock.
    // Meeting the same element again is fine; another element with the same id is an error, and
    // the first stays.
    void addSymbol(Element element)
    {
        const std::string name(element.text("id"));
        if (!isClassName(name))
            element.fail("a symbol needs an id of letters, digits and underscores");
        const auto [entry, added] = symbols_.try_emplace(name, Symbol{element});
        if (added)
            waiting_.push_back(&entry->second);
        else if (entry->second.element != element)
            element.fail("the symbol " + name + " is already defined at " + entry->second.element.place());
    }

    void buildWaiting()
    {
        // Emptied first, so that the instances found below form the next batch.
        const std::vector<Symbol*> batch = std::exchange(waiting_, {});
        inParallel(batch.size(), [&](std::size_t i) { attempt([&] { build(*batch[i]); }); });
        for (const Symbol* symbol : batch) {
            for (const Element instance : symbol->built ? symbol->built->instances : std::vector<Element>())
                attempt([&] { addSymbol(instance); });
        }
    }

    void build(Symbol& symbol)
    {
        BuiltSymbol built = buildSymbol(sources_, symbol.element);
        output_.writeSymbol(std::string(symbol.element.text("id")), built.drawing);
        const std::scoped_lock lock(mutex_);
        // The digests stay in the symbol for isSound; only the pictures are moved out.
        for (auto& [digest, picture] : built.pictures) {
            // The drawings of all pictures together would take much memory.
            BuiltSymbol::Picture taken = std::exchange(picture, {});
            // The insertion comes first, so that digests_ also records pictures the output already
            // has, and a picture shared by two symbols is queued once.
            if (digests_.insert(digest).second && !output_.hasPicture(digest))
                missing_.push_back(std::move(taken));
        }
        symbol.built = std::move(built);
    }

    void paintMissing()
    {
        constexpr std::size_t kReportEvery = 250;
        // The slowest first, so that no core is left with a backdrop at the end.
        std::ranges::sort(missing_, std::greater(), [](const auto& picture) { return picture.job.svg.size(); });
        inParallel(missing_.size(), [&](std::size_t i) {
            attempt([&] { paint(missing_[i]); });
            // Guards the count and keeps progress lines whole. Failed pictures count too: with 600
            // missing, lines appear at 250 and 500.
            const std::scoped_lock lock(mutex_);
            if (++report_.painted % kReportEvery == 0 && progress_)
                *progress_ << "Painted " << report_.painted << " of " << missing_.size() << " pictures" << std::endl;
        });
    }

    void paint(const BuiltSymbol::Picture& picture) const
    {
        try {
            rasterise(picture.job, output_);
        } catch (const Error& error) {
            picture.origin.fail(std::string("the drawing that begins here cannot be painted: ") + error.what());
        }
    }

    /// Whether an instance of it can be made. `path` holds the symbols that lead to it.
    bool isSound(const Symbol& symbol, std::vector<Element>& path) const
    {
        // If A holds B and B holds A, the path from A is A, B, and meeting A again fails. Two
        // instances side by side are no cycle, as each leaves the path when done.
        if (std::find(path.begin(), path.end(), symbol.element) != path.end())
            symbol.element.fail("the symbol holds an instance of itself");
        if (!symbol.built)
            return false;
        path.push_back(symbol.element);
        const bool sound = std::ranges::all_of(symbol.built->instances, [&](Element instance) {
            const auto found = symbols_.find(std::string(instance.text("id")));
            return found != symbols_.end() && isSound(found->second, path);
        });
        path.pop_back();
        return sound && std::ranges::all_of(symbol.built->pictures,
                                            [&](const auto& picture) { return output_.hasPicture(picture.first); });
    }

    const ArtFolder& output_;
    std::ostream* progress_;
    Sources sources_;
    std::map<std::string, Symbol> symbols_;
    // Points into symbols_, which works because a std::map does not move its entries when it
    // grows.
    std::vector<Symbol*> waiting_;

    // Guards digests_, missing_ and report_ while work runs in parallel.
    std::mutex mutex_;
    std::set<std::string> digests_;
    std::vector<BuiltSymbol::Picture> missing_;
    ImportReport report_;
};

} // namespace

ImportReport importAll(const fs::path& source, const ArtFolder& output, std::ostream* progress)
{
    Import job(output, progress);
    for (const fs::path& file : svgFilesUnder(source))
        job.addFile(file, [](const std::string&) { return true; });
    ImportReport report = job.run();
    // The pictures of a file that is broken for a moment are worth keeping.
    if (report.errors.empty())
        job.deleteUnused();
    return report;
}

ImportReport importSymbols(const fs::path& source, const ArtFolder& output, const std::set<std::string>& names)
{
    Import job(output, nullptr);
    for (const fs::path& file : svgFilesUnder(source)) {
        // A quick look at the text spares parsing files that mention none of the names. The
        // closing quote keeps "Door" from matching "Door2", and the filter given to addFile makes
        // the final choice.
        const std::string text = readWholeFile(file);
        const auto isMentioned = [&](const std::string& name) {
            return text.find("id=\"" + name + '"') != std::string::npos ||
                   text.find("id='" + name + '\'') != std::string::npos;
        };
        if (std::ranges::any_of(names, isMentioned))
            job.addFile(file, [&](const std::string& name) { return names.contains(name); });
    }
    return job.run();
}

} // namespace vel::importer
