#pragma once

#include "runtime/art/Picture.h"

#include <filesystem>
#include <set>

namespace vel {

/// The stored form of the art, which the importer writes and the library reads:
///
///     index.json               the kind of each symbol
///     symbols/NAME.cbor        its structure
///     pictures/DIGEST.webp     a picture, named by the drawing that it was painted from
///     pictures/DIGEST.cbor     its shape, written after the picture
///
/// A file is replaced in one step, and only when it differs. Every failure is an Error that names the file.
class ArtFolder {
public:
    using Index = std::map<std::string, Drawing::Kind>;

    explicit ArtFolder(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path picturesFolder() const { return root_ / "pictures"; }

    Index readIndex() const;
    /// Symbols that were read through one ArtFolder share their pictures.
    Drawing readSymbol(const std::string& name);
    bool hasPicture(const std::string& digest) const;

    void writeIndex(const Index& index) const;
    void writeSymbol(const std::string& name, const Drawing& drawing) const;
    void writePicture(const std::string& digest, const PictureShape& shape, std::string_view webp) const;
    /// Deletes every symbol and picture but these.
    void keepOnly(const std::set<std::string>& symbols, const std::set<std::string>& digests) const;

private:
    struct Reader;

    std::filesystem::path symbolFile(const std::string& name) const;
    std::filesystem::path pictureFile(const std::string& digest) const;
    std::filesystem::path shapeFile(const std::string& digest) const;

    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<const Drawing::Picture>> pictures_;
};

/// Throws when the file cannot be read.
std::string readWholeFile(const std::filesystem::path& file);

} // namespace vel
