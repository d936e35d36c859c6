/*
 * Imports just the symbols asked for into a scratch art folder, loads that folder, drops the
 * symbols that it does not have and lets the rest be drawn. Import errors are printed without
 * stopping the drawing, but they make the exit status 1. The scratch folder lives until preview()
 * is left, by return or by exception, so its files are there throughout the drawing.
 */
#include "importer/Importer.h"
#include "preview/Sheet.h"
#include "runtime/art/ArtLibrary.h"

#include <iostream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// An art folder for this run alone, whose pictures are those of a cache that all runs share.
class ScratchFolder {
public:
    explicit ScratchFolder(const fs::path& cache) : folder_(cache / ("run-" + std::to_string(getpid())))
    {
        const fs::path shared = vel::ArtFolder(cache).picturesFolder();
        fs::create_directories(shared);
        // Process ids come round again, and a run that was killed leaves its folder behind; a
        // leftover link would make create_directory_symlink fail.
        fs::remove_all(folder_.root());
        fs::create_directories(folder_.root());
        fs::create_directory_symlink(shared, folder_.picturesFolder());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder()
    {
        // With an error code, a failed removal does not throw, which in a destructor would end the
        // program. Removal takes the link itself and not its target, so the shared pictures stay.
        std::error_code ignored;
        fs::remove_all(folder_.root(), ignored);
    }

    const vel::ArtFolder& folder() const { return folder_; }

private:
    vel::ArtFolder folder_;
};

int preview(vel::preview::Options options)
{
    std::set<std::string> names;
    for (const auto& symbol : options.symbols)
        names.insert(symbol.name);
    const ScratchFolder scratch(fs::read_symlink("/proc/self/exe").parent_path() / "preview-cache");
    const auto report = vel::importer::importSymbols(options.art.value_or(ART_SOURCE_FOLDER), scratch.folder(), names);
    for (const std::string& error : report.errors)
        std::cerr << error << '\n';

    vel::ArtLibrary::load(scratch.folder().root());
    std::erase_if(options.symbols, [](const auto& symbol) {
        const bool missing = !vel::ClassRef::find(symbol.name);
        if (missing)
            std::cerr << "Warning: no symbol " << symbol.name << '\n';
        return missing;
    });
    if (options.symbols.empty())
        return 1;
    vel::preview::writeSheet(options);
    return report.errors.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return preview(vel::preview::Options::parse({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
