/*
 * Writes imported art to a folder and reads it back: a JSON index, a CBOR file for each symbol,
 * and for each picture a CBOR shape beside its WebP image. Writing builds a Json tree with the
 * `stored` functions and hands the bytes to replaceFile. Reading goes from CBOR straight into the
 * structures, through Reader and the `...From` functions, and shares pictures by digest. The two
 * sides agree only through the spelling of their keys: a key that the reader does not know is
 * skipped, and a value that is absent keeps its default.
 */
#include "runtime/art/ArtFolder.h"

#include "runtime/art/Field.h"
#include "runtime/core/Error.h"
#include "runtime/data/Cbor.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

namespace vel {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The macros use the member names as keys, so renaming a member changes the stored format, and the
// hand-written readers below must follow. They stand in `vel`, outside the unnamed namespace,
// because the JSON library finds the functions through the namespace of the type.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Point, x, y)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rect, x, y, width, height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Placement::Frames, first, last)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(HitMask, columns, rows, edges)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PictureShape, area, pixelCount, opaque, mask)

namespace {

/// Goes up whenever an older folder could be misread.
constexpr int kVersion = 1;

// Poses are the bulk of a symbol, so they are stored as bare numbers.
using StoredPose = std::array<double, 7>;

// The order is the format, since no keys are stored: poseFrom must unpack it the same way. An
// identity matrix with an alpha of 1 becomes 1, 0, 0, 1, 0, 0, 1.
StoredPose stored(const Pose& pose)
{
    const Matrix& m = pose.matrix;
    return {m.a, m.b, m.c, m.d, m.tx, m.ty, pose.alpha};
}

Json stored(const Track& track)
{
    Json poses = Json::array();
    for (const Pose& pose : track.poses)
        poses.push_back(stored(pose));
    return {{"poses", std::move(poses)}, {"delay", track.delay}, {"loops", track.loops}};
}

// Font, size, colour and alignment must be set before a field is stored, because value() throws
// for an empty optional.
Json stored(const Drawing::Field& field)
{
    const TextBlock& block = field.block;
    return {{"rich", field.rich},
            {"input", field.input},
            {"text", block.text},
            {"font", block.format.font.value()},
            {"fontSize", block.format.size.value()},
            {"colour", block.format.colour.value()},
            {"align", block.format.align.value()},
            {"size", block.size},
            {"wordWrap", block.wordWrap},
            {"rows", block.rows},
            {"outlineColour", block.outlineColour},
            {"outlineWidth", block.outlineWidth}};
}

/// Calls `read` with each key of the map that comes next, to read its value.
template <class Read>
void eachKey(CborReader& in, const Read& read)
{
    // `read` must consume exactly one value for each key, by skipping it if need be; otherwise the
    // next value would be taken for a key.
    for (std::size_t left = in.mapLength(); left > 0; --left)
        read(in.text());
}

/// Each item of the array that comes next, as `read` makes it.
template <class Read>
auto listOf(CborReader& in, const Read& read)
{
    // The item type is whatever `read` returns. It must be default-constructible, since the list
    // gets its full length first and is then filled in order.
    std::vector<decltype(read(in))> items(in.arrayLength());
    for (auto& item : items)
        item = read(in);
    return items;
}

// Narrows with a check: 3,000,000,000 is reported as damage instead of wrapping to a negative int.
int wholeNumber(CborReader& in)
{
    const std::int64_t value = in.integer();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw CborReader::Damaged("a number out of range");
    return static_cast<int>(value);
}

/// Reads a map of numbers into the fields that its keys name.
void numbersInto(CborReader& in, std::initializer_list<std::pair<std::string_view, double*>> fields)
{
    eachKey(in, [&](std::string_view key) {
        // A linear search is enough for the few names that callers pass. The pointers lead into
        // the caller's local structure, which is filled in place.
        const auto* field = std::ranges::find(fields, key, &std::pair<std::string_view, double*>::first);
        if (field == fields.end())
            in.skip();
        else
            *field->second = in.number();
    });
}

Point pointFrom(CborReader& in)
{
    Point point;
    numbersInto(in, {{"x", &point.x}, {"y", &point.y}});
    return point;
}

Rect rectFrom(CborReader& in)
{
    Rect rect;
    numbersInto(in, {{"x", &rect.x}, {"y", &rect.y}, {"width", &rect.width}, {"height", &rect.height}});
    return rect;
}

Pose poseFrom(CborReader& in)
{
    // A pose has no keys to tell its numbers apart, so one of another length is refused rather
    // than read in part.
    if (in.arrayLength() != std::tuple_size_v<StoredPose>)
        throw CborReader::Damaged("a pose of another length");
    StoredPose values{};
    for (double& value : values)
        value = in.number();
    const auto [a, b, c, d, tx, ty, alpha] = values;
    return {{a, b, c, d, tx, ty}, alpha};
}

// Either end may be missing from the map and then keeps the default of Frames.
Placement::Frames framesFrom(CborReader& in)
{
    Placement::Frames frames;
    eachKey(in, [&](std::string_view end) {
        if (end == "first")
            frames.first = wholeNumber(in);
        else if (end == "last")
            frames.last = wholeNumber(in);
        else
            in.skip();
    });
    return frames;
}

Track trackFrom(CborReader& in)
{
    Track track;
    eachKey(in, [&](std::string_view key) {
        if (key == "delay") {
            track.delay = wholeNumber(in);
        } else if (key == "loops") {
            track.loops = in.boolean();
        } else if (key == "poses") {
            track.poses = listOf(in, poseFrom);
        } else {
            in.skip();
        }
    });
    return track;
}

// The alignment is stored as the number of its enumerator, so reordering TextAlign would change
// the meaning of folders already written.
Drawing::Field fieldFrom(CborReader& in)
{
    Drawing::Field field;
    TextBlock& block = field.block;
    eachKey(in, [&](std::string_view key) {
        if (key == "text")
            block.text = in.text();
        else if (key == "font")
            block.format.font = std::string(in.text());
        else if (key == "fontSize")
            block.format.size = in.number();
        else if (key == "colour")
            block.format.colour = static_cast<Colour>(in.unsignedInteger());
        else if (key == "align")
            block.format.align = static_cast<TextAlign>(wholeNumber(in));
        else if (key == "size")
            block.size = pointFrom(in);
        else if (key == "wordWrap")
            block.wordWrap = in.boolean();
        else if (key == "rows")
            block.rows = wholeNumber(in);
        else if (key == "outlineColour")
            block.outlineColour = static_cast<Colour>(in.unsignedInteger());
        else if (key == "outlineWidth")
            block.outlineWidth = in.number();
        else if (key == "rich")
            field.rich = in.boolean();
        else if (key == "input")
            field.input = in.boolean();
        else
            in.skip();
    });
    return field;
}

PictureShape shapeFrom(CborReader& in)
{
    PictureShape shape;
    eachKey(in, [&](std::string_view key) {
        if (key == "area") {
            shape.area = rectFrom(in);
        } else if (key == "pixelCount") {
            shape.pixelCount = in.integer();
        } else if (key == "opaque") {
            shape.opaque = in.boolean();
        } else if (key == "mask") {
            // The mask is a map within the map, so it has its own loop with its own skipping of
            // unknown keys.
            eachKey(in, [&](std::string_view part) {
                if (part == "columns") {
                    shape.mask.columns = wholeNumber(in);
                } else if (part == "rows") {
                    shape.mask.rows = wholeNumber(in);
                } else if (part == "edges") {
                    shape.mask.edges =
                        listOf(in, [](CborReader& item) { return static_cast<std::uint32_t>(item.unsignedInteger()); });
                } else {
                    in.skip();
                }
            });
        } else {
            in.skip();
        }
    });
    return shape;
}

// Declared ahead because the two call each other: a drawing stores its children, and a child may
// store a drawing of its own.
Json stored(const Drawing& drawing);

Json stored(const Placement& placement)
{
    Json json{{"name", placement.name},
              {"frames", placement.frames},
              {"pose", stored(placement.pose)},
              {"states", placement.states},
              {"tracks", Json::array()}};
    for (const Track& track : placement.tracks)
        json["tracks"].push_back(stored(track));
    // A child is written either with its own drawing or with a symbol's name and `show`. Reader's
    // placement refuses one that has neither.
    if (placement.drawing)
        json["drawing"] = stored(*placement.drawing);
    else
        json.update({{"symbol", placement.symbol}, {"show", placement.show}});
    return json;
}

Json stored(const Drawing& drawing)
{
    // Only the digest is stored, taken from the file name: "ab12.webp" gives "ab12", and
    // pictureFile turns that back into a path when the drawing is read. The folder can therefore
    // be moved.
    if (drawing.picture)
        return {{"kind", drawing.kind}, {"picture", drawing.picture->file().stem().string()}};
    if (drawing.field)
        return {{"kind", drawing.kind}, {"field", stored(*drawing.field)}};
    Json json{{"kind", drawing.kind},     {"frameCount", drawing.frameCount},
              {"labels", drawing.labels}, {"plays", drawing.plays},
              {"once", drawing.once},     {"follows", drawing.follows},
              {"children", Json::array()}};
    for (const Placement& child : drawing.children)
        json["children"].push_back(stored(child));
    // The key is left out when there is no rectangle, so that reading leaves `rect` unset too.
    if (drawing.rect)
        json["rect"] = *drawing.rect;
    return json;
}

std::string toCbor(const Json& json)
{
    std::string bytes;
    Json::to_cbor(json, bytes);
    return bytes;
}

/// Runs `parse` on the content of the file, and blames the file for what the content lacks.
template <class Parse>
auto parseFile(const fs::path& file, const Parse& parse)
{
    try {
        // The bytes are a temporary that lives until `parse` returns, so the result must own its
        // text and hold no views into it. An Error from reading the file already names it and
        // passes through both handlers unchanged.
        return parse(readWholeFile(file));
    } catch (const Json::exception& error) {
        throw Error(file.string() + " is damaged: " + error.what());
    } catch (const CborReader::Damaged& error) {
        throw Error(file.string() + " is damaged: " + error.what());
    }
}

PictureShape shapeIn(const fs::path& file)
{
    return parseFile(file, [](const std::string& bytes) {
        CborReader in(bytes);
        return shapeFrom(in);
    });
}

void replaceFile(const fs::path& file, std::string_view content)
{
    // Equal content is left alone, so importing the same art again does not touch the file or its
    // time.
    if (fs::exists(file) && readWholeFile(file) == content)
        return;
    fs::create_directories(file.parent_path());
    // The draft lies in the same folder, so the rename stays within one file system and readers
    // see either the old file or the new one. The random suffix keeps two writers from sharing a
    // draft.
    const fs::path draft = file.string() + "." + std::to_string(std::random_device()());
    std::ofstream out(draft, std::ios::binary);
    out << content;
    // Closing flushes what is still buffered, so a full disk shows in the stream's state before
    // the draft replaces anything.
    out.close();
    if (!out)
        throw Error(file.string() + " cannot be written");
    fs::rename(draft, file);
}

void keepStems(const fs::path& folder, const std::set<std::string>& stems)
{
    if (!fs::exists(folder))
        return;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // The stem drops the last extension only, so "ab12" keeps both ab12.webp and ab12.cbor. A
        // leftover draft such as ab12.cbor.77 has the stem "ab12.cbor" and is removed.
        if (!stems.contains(entry.path().stem().string()))
            fs::remove(entry.path());
    }
}

} // namespace

/// Reads what `stored` wrote, an item at a time: keys may come in any order, and those that it does not know are passed
/// over.
struct ArtFolder::Reader {
    ArtFolder& folder;

    std::shared_ptr<const Drawing::Picture> picture(std::string_view digest) const
    {
        // A reference into the map, so the assignment below also fills the cache. Drawings that
        // name the same digest then share one Picture.
        auto& known = folder.pictures_[std::string(digest)];
        if (!known) {
            const std::string name(digest);
            // The shape is passed as a function and not read here. That function holds its own
            // copy of the path, so it does not depend on this Reader or on `digest`.
            known = std::make_shared<Drawing::Picture>(
                folder.pictureFile(name), std::function([file = folder.shapeFile(name)] { return shapeIn(file); }));
        }
        return known;
    }

    Placement placement(CborReader& in) const
    {
        Placement placement;
        bool drawn = false;
        eachKey(in, [&](std::string_view key) {
            if (key == "symbol") {
                placement.symbol = in.text();
            } else if (key == "show") {
                placement.show = wholeNumber(in);
            } else if (key == "name") {
                placement.name = in.text();
            } else if (key == "frames") {
                placement.frames = listOf(in, framesFrom);
            } else if (key == "pose") {
                placement.pose = poseFrom(in);
            } else if (key == "states") {
                placement.states = static_cast<std::uint8_t>(in.unsignedInteger());
            } else if (key == "tracks") {
                placement.tracks = listOf(in, trackFrom);
            } else if (key == "drawing") {
                // This recurses through drawing and back into placement, as deep as the drawings
                // are nested in the file.
                placement.drawing = std::make_shared<Drawing>(drawing(in));
                drawn = true;
            } else {
                in.skip();
            }
        });
        // Checked after the loop, when all keys have been seen. An empty symbol name counts as
        // none.
        if (!drawn && placement.symbol.empty())
            throw CborReader::Damaged("a child that is neither drawn nor a symbol");
        return placement;
    }

    Drawing drawing(CborReader& in) const
    {
        Drawing drawing;
        std::optional<int> kind;
        // The view is used after the loop, so it relies on text() pointing into the input, which
        // outlives this call.
        std::string_view picture;
        eachKey(in, [&](std::string_view key) {
            if (key == "kind") {
                kind = wholeNumber(in);
            } else if (key == "picture") {
                picture = in.text();
            } else if (key == "field") {
                drawing.field = std::make_shared<Drawing::Field>(fieldFrom(in));
            } else if (key == "frameCount") {
                drawing.frameCount = wholeNumber(in);
            } else if (key == "labels") {
                eachKey(in, [&](std::string_view label) { drawing.labels.emplace(label, wholeNumber(in)); });
            } else if (key == "plays") {
                drawing.plays = in.boolean();
            } else if (key == "once") {
                drawing.once = in.boolean();
            } else if (key == "follows") {
                drawing.follows = in.boolean();
            } else if (key == "children") {
                drawing.children = listOf(in, [this](CborReader& item) { return placement(item); });
            } else if (key == "rect") {
                drawing.rect = rectFrom(in);
            } else {
                in.skip();
            }
        });
        // The upper bound takes Button for the last kind, so a kind added after it must move the
        // bound. A missing kind is refused as well, rather than taken as a default.
        if (!kind || *kind < 0 || *kind > static_cast<int>(Drawing::Kind::Button))
            throw CborReader::Damaged("a drawing of no known kind");
        drawing.kind = static_cast<Drawing::Kind>(*kind);
        if (drawing.kind == Drawing::Kind::Picture) {
            if (picture.empty())
                throw CborReader::Damaged("a picture without its file");
            // Built afresh from the kind and the picture, so stray keys such as children do not
            // get into the result. The text field below is treated the same way.
            return {.kind = drawing.kind, .picture = this->picture(picture)};
        }
        if (drawing.kind == Drawing::Kind::Field) {
            if (!drawing.field)
                throw CborReader::Damaged("a text field without its text");
            return {.kind = drawing.kind, .field = drawing.field};
        }
        // `stored` looks at the field before anything else of a timeline, so a stray one left here
        // would be written back in place of the children.
        drawing.field = nullptr;
        // Its result is not among the stored keys, so it has to be worked out again, once the
        // children and the other keys are in place.
        drawing.findCasts();
        return drawing;
    }
};

std::string readWholeFile(const fs::path& file)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    std::string content(error ? 0 : size, '\0');
    std::ifstream in(file, std::ios::binary);
    // A file that shrank after its size was taken fails here, since a short read puts the stream
    // in a failed state. An empty file is no failure and gives an empty string.
    if (error || !in.read(content.data(), static_cast<std::streamsize>(content.size())))
        throw Error(file.string() + " cannot be read");
    return content;
}

fs::path ArtFolder::pictureFile(const std::string& digest) const { return picturesFolder() / (digest + ".webp"); }

fs::path ArtFolder::shapeFile(const std::string& digest) const { return picturesFolder() / (digest + ".cbor"); }

fs::path ArtFolder::symbolFile(const std::string& name) const { return root_ / "symbols" / (name + ".cbor"); }

ArtFolder::Index ArtFolder::readIndex() const
{
    return parseFile(root_ / "index.json", [this](const std::string& text) {
        const Json json = Json::parse(text);
        // The version is checked before the symbols are touched, so an index of another layout is
        // called that and not damaged. An index without a version does count as damaged, because
        // `at` throws a Json exception.
        if (json.at("version") != kVersion)
            throw Error(root_.string() + " was imported for another version of the game");
        return json.at("symbols").get<Index>();
    });
}

Drawing ArtFolder::readSymbol(const std::string& name)
{
    return parseFile(symbolFile(name), [this](const std::string& bytes) {
        CborReader in(bytes);
        Drawing drawing = Reader{*this}.drawing(in);
        // Bytes left over mean that the file is not one whole drawing, even though its beginning
        // could be read.
        if (!in.atEnd())
            throw CborReader::Damaged("more follows the drawing");
        return drawing;
    });
}

// Looks for the shape because writePicture writes it last: once it is there, the image before it
// has been dealt with.
bool ArtFolder::hasPicture(const std::string& digest) const { return fs::exists(shapeFile(digest)); }

void ArtFolder::writeIndex(const Index& index) const
{
    replaceFile(root_ / "index.json", Json{{"version", kVersion}, {"symbols", index}}.dump(1));
}

void ArtFolder::writeSymbol(const std::string& name, const Drawing& drawing) const
{
    replaceFile(symbolFile(name), toCbor(stored(drawing)));
}

void ArtFolder::writePicture(const std::string& digest, const PictureShape& shape, std::string_view webp) const
{
    // Empty `webp` means that there is no image to write: the shape alone is stored, and an image
    // already in the folder stays.
    if (!webp.empty())
        replaceFile(pictureFile(digest), webp);
    replaceFile(shapeFile(digest), toCbor(shape));
}

// The sets name what stays, so an empty set empties its folder. Digests cover images and shapes
// alike.
void ArtFolder::keepOnly(const std::set<std::string>& symbols, const std::set<std::string>& digests) const
{
    keepStems(root_ / "symbols", symbols);
    keepStems(picturesFolder(), digests);
}

} // namespace vel
