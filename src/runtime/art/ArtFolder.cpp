#include "runtime/art/ArtFolder.h"

#include "runtime/art/Field.h"
#include "runtime/core/Error.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

namespace vel {

namespace fs = std::filesystem;
using Json = nlohmann::json;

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

StoredPose stored(const Pose& pose)
{
    const Matrix& m = pose.matrix;
    return {m.a, m.b, m.c, m.d, m.tx, m.ty, pose.alpha};
}

Pose poseFrom(const Json& json)
{
    const auto [a, b, c, d, tx, ty, alpha] = json.get<StoredPose>();
    return {{a, b, c, d, tx, ty}, alpha};
}

Json stored(const Track& track)
{
    Json poses = Json::array();
    for (const Pose& pose : track.poses)
        poses.push_back(stored(pose));
    return {{"poses", std::move(poses)}, {"delay", track.delay}, {"loops", track.loops}};
}

Track trackFrom(const Json& json)
{
    Track track{.delay = json.at("delay"), .loops = json.at("loops")};
    for (const Json& pose : json.at("poses"))
        track.poses.push_back(poseFrom(pose));
    return track;
}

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

Drawing::Field fieldFrom(const Json& json)
{
    return {.block = {.text = json.at("text"),
                      .format = {json.at("font").get<std::string>(), json.at("fontSize").get<double>(),
                                 json.at("colour").get<Colour>(), json.at("align").get<TextAlign>()},
                      .size = json.at("size").get<Point>(),
                      .wordWrap = json.at("wordWrap"),
                      .rows = json.at("rows"),
                      .outlineColour = json.at("outlineColour"),
                      .outlineWidth = json.at("outlineWidth")},
            .rich = json.at("rich"),
            .input = json.at("input")};
}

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
    if (placement.drawing)
        json["drawing"] = stored(*placement.drawing);
    else
        json.update({{"symbol", placement.symbol}, {"show", placement.show}});
    return json;
}

Json stored(const Drawing& drawing)
{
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
        return parse(readWholeFile(file));
    } catch (const Json::exception& error) {
        throw Error(file.string() + " is damaged: " + error.what());
    }
}

void replaceFile(const fs::path& file, std::string_view content)
{
    if (fs::exists(file) && readWholeFile(file) == content)
        return;
    fs::create_directories(file.parent_path());
    const fs::path draft = file.string() + "." + std::to_string(std::random_device()());
    std::ofstream out(draft, std::ios::binary);
    out << content;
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
        if (!stems.contains(entry.path().stem().string()))
            fs::remove(entry.path());
    }
}

} // namespace

struct ArtFolder::Reader {
    ArtFolder& folder;

    std::shared_ptr<const Drawing::Picture> picture(const std::string& digest) const
    {
        auto& known = folder.pictures_[digest];
        if (!known) {
            const auto parse = [](const std::string& bytes) { return Json::from_cbor(bytes).get<PictureShape>(); };
            known = std::make_shared<Drawing::Picture>(folder.pictureFile(digest),
                                                       parseFile(folder.shapeFile(digest), parse));
        }
        return known;
    }

    Placement placement(const Json& json) const
    {
        Placement placement{.symbol = json.value("symbol", ""),
                            .show = json.value("show", 0),
                            .name = json.at("name"),
                            .frames = json.at("frames"),
                            .pose = poseFrom(json.at("pose")),
                            .states = json.at("states")};
        for (const Json& track : json.at("tracks"))
            placement.tracks.push_back(trackFrom(track));
        if (placement.symbol.empty())
            placement.drawing = std::make_shared<Drawing>(drawing(json.at("drawing")));
        return placement;
    }

    Drawing drawing(const Json& json) const
    {
        const Drawing::Kind kind = json.at("kind");
        if (kind == Drawing::Kind::Picture)
            return {.kind = kind, .picture = picture(json.at("picture"))};
        if (kind == Drawing::Kind::Field)
            return {.kind = kind, .field = std::make_shared<Drawing::Field>(fieldFrom(json.at("field")))};
        Drawing drawing{.kind = kind,
                        .frameCount = json.at("frameCount"),
                        .labels = json.at("labels"),
                        .plays = json.at("plays"),
                        .once = json.at("once"),
                        .follows = json.at("follows")};
        for (const Json& child : json.at("children"))
            drawing.children.push_back(placement(child));
        if (json.contains("rect"))
            drawing.rect = json.at("rect").get<Rect>();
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
        if (json.at("version") != kVersion)
            throw Error(root_.string() + " was imported for another version of the game");
        return json.at("symbols").get<Index>();
    });
}

Drawing ArtFolder::readSymbol(const std::string& name)
{
    return parseFile(symbolFile(name),
                     [this](const std::string& bytes) { return Reader{*this}.drawing(Json::from_cbor(bytes)); });
}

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
    if (!webp.empty())
        replaceFile(pictureFile(digest), webp);
    replaceFile(shapeFile(digest), toCbor(shape));
}

void ArtFolder::keepOnly(const std::set<std::string>& symbols, const std::set<std::string>& digests) const
{
    keepStems(root_ / "symbols", symbols);
    keepStems(picturesFolder(), digests);
}

} // namespace vel
