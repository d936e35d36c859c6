/*
 * Compares the game's source text with its art, its audio clips and its English texts, and then
 * plays through classes found in that text. The helpers turn a map of path to source into sets of
 * names by regular expression, and the tests subtract such sets from one another, so that a name
 * left over is a failure. The patterns depend on how the game code is written, so several tests
 * also demand a number of finds; a pattern that stops matching then fails instead of passing over
 * nothing.
 */
#include "framework/QuestV2/QuestEngine.h"
#include "game/GameTest.h"
#include "game/QB/MobileMain.h"
#include "game/Sources.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/art/Picture.h"
#include "runtime/data/Md5.h"
#include "runtime/sound/Sound.h"

namespace qb {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

using Names = std::set<std::string>;

const std::filesystem::path kClips = SOURCE_DIR "/assets/audio/clips";

// Works on its own copy of the left set, so the caller's set stays whole. In a chain such as a - b
// - c both later sets are taken from the first.
Names operator-(Names names, const Names& others)
{
    std::erase_if(names, [&](const std::string& name) { return others.contains(name); });
    return names;
}

/// The game's code, without its tables of texts.
std::map<std::string, std::string> gameCode()
{
    auto files = readSources("src/game");
    // Tables of texts spell out their keys as strings. Left in, they could make a line that no
    // room speaks look used.
    std::erase_if(files, [](const auto& file) { return file.first.starts_with("src/game/QB/langs/"); });
    files["src/main.cpp"] = readSource("src/main.cpp");
    return files;
}

// For the package "popups" this finds quoted strings such as "QB.popups::Name" and
// "EXP.popups::Name". A class that the code names in some other form is not seen, which is why the
// callers check the count.
std::vector<ClassRef> classesOf(const std::string& package)
{
    std::vector<ClassRef> classes;
    for (const std::string& name : namesIn(gameCode(), R"("((?:QB|EXP)\.)" + package + R"(::\w+))"))
        classes.push_back(ClassRef::named(name));
    return classes;
}

Names hintPictures()
{
    Names pictures;
    for (const HintStep& step : MobileMain::HINTS()) {
        // An id has to contain "->", since replace() throws when find() gives npos. "A->B" becomes
        // "A_B", and no "_GD" is added here, so the id must bring its own ending.
        pictures.insert(std::string(step.id).replace(step.id.find("->"), 2, "_"));
        if (step.place())
            pictures.insert("L_" + step.place().shortName() + "_GD");
    }
    return pictures;
}

/// The methods that the classes of that code publish by name.
Names publishedIn(const std::map<std::string, std::string>& code)
{
    Names published;
    for (const auto& [path, text] : code) {
        // The first argument, the class, is matched outside the group and so is not collected:
        // VEL_METHODS(Thing, open, close) yields open and close. The list ends at the first
        // closing bracket.
        for (const auto& list : matchesOf(R"re(VEL_METHODS\(\w+,([^)]*)\))re", text)) {
            for (const auto& name : matchesOf(R"re((\w+))re", list[1]))
                published.insert(name[1]);
        }
    }
    return published;
}

/// The strings in that code that have the form of a dialogue key, and name no published method.
Names linesIn(const std::map<std::string, std::string>& code)
{
    // Methods are published under names that can look like a key, and without the subtraction such
    // a string would be taken for a line that lacks its text and clip.
    return namesIn(code, "\"(" + kDialogueKey + ")\"") - publishedIn(code);
}

/// The keys of the texts that the code puts into fields of the art.
Names labelsIn(const std::map<std::string, std::string>& code)
{
    Names labels = namesIn(code, R"re(Key = "(\w+)")re");
    for (const auto& [path, text] : code) {
        // Stopping at a brace or semicolon keeps the match from running on into a later statement.
        // Each quoted word within the braces then counts as a key, so setText(field, {"a", "b"})
        // gives a and b.
        for (const auto& list : matchesOf(R"re((?:setText\([^{;]*|bindTexts\(\*this, )\{([^}]*)\})re", text)) {
            for (const auto& key : matchesOf(R"re("(\w+)")re", list[1]))
                labels.insert(key[1]);
        }
    }
    return labels;
}

/// The value of each enumerator in that code.
std::map<std::string, int> enumeratorsIn(const std::string& code)
{
    std::map<std::string, int> values;
    for (const auto& list : matchesOf(R"(enum \w+ \{([^}]*)\})", code)) {
        // Starting at -1 gives the first enumerator 0, as the language does: "Closed, Open = 3,
        // Emptied" yields 0, 3 and 4. Enums share one map, so a name used twice keeps its later
        // value, and "enum class" is not matched.
        int value = -1;
        for (const auto& entry : matchesOf(R"((\w+)(?: = (\d+))?)", list[1]))
            values[entry[1]] = value = entry[2].empty() ? value + 1 : std::stoi(entry[2]);
    }
    return values;
}

using Assets = GameTest;

TEST_F(Assets, EveryLineHasAClipMadeFromItsPresentText)
{
    std::map<std::string, std::string> digests;
    for (const auto& row : matchesOf(R"((\w+)\t(\w+)\t)", readSource(kClips / "voices.tsv")))
        digests[row[1]] = row[2];

    // A fixed count, so that the loop below cannot pass by running over too few keys. It has to be
    // changed whenever lines are added or removed.
    ASSERT_EQ(dialogueKeys().size(), 285U);
    for (const std::string& key : dialogueKeys()) {
        const std::string& text = *english().getTxt(key);
        // A key without a row in the table gets an empty digest here, which equals no MD5, so a
        // clip that was never made fails in the same way as an outdated one.
        EXPECT_EQ(digests[key], md5(Bytes(text.begin(), text.end()))) << key << " has changed: run tools/audio/make";
        EXPECT_GT(ClassRef::named(key + "_MP3").create<Sound>()->length(), 300ms) << key;
    }
}

TEST_F(Assets, TheThemeIsLongAndAllAudioIsSmall)
{
    EXPECT_GE(ClassRef::named("Music_MP3").create<Sound>()->length(), 120s);
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kClips))
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    // The limit is 12 MiB, or 12,582,912 bytes, and counts each regular file in the folder, the
    // table of voices included.
    EXPECT_LT(bytes, 12U << 20);
}

TEST_F(Assets, AllThatIsNamedExistsAndAllThatExistsIsUsed)
{
    const auto code = gameCode();
    // Names come from three places: quoted symbols in the code, the pictures of the hints, and the
    // clip that belongs to each spoken line.
    Names named = namesIn(code, R"re("(\w+_(?:GD|MP3))")re");
    named.merge(hintPictures());
    for (const std::string& key : linesIn(code)) {
        EXPECT_TRUE(english().getTxt(key)) << key;
        named.insert(key + "_MP3");
    }

    Names existing;
    for (const ClassRef symbol : ArtLibrary::symbols())
        existing.insert(symbol.shortName());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kClips)) {
        if (entry.path().extension() == ".ogg")
            existing.insert(entry.path().stem());
    }
    // A symbol may be used only by another drawing, through a reference such as href="file#Name",
    // from which the part after the # is kept.
    const Names usedInArt = namesIn(readSources("assets/art"), R"(href="[^"#]*#([^"]+))");

    EXPECT_THAT(named - existing, IsEmpty());
    // The match is exact. Once one of these clips is used or deleted, it must leave this list too.
    EXPECT_THAT(existing - named - usedInArt, UnorderedElementsAre("noreason_zodida_MP3", "fat6_MP3", "zodida83_MP3"));

    Names labels;
    for (const auto& [key, text] : english().asArray())
        labels.emplace(key);
    const std::vector<std::string> lines = dialogueKeys();
    // Equality checks both directions: a label in the code without a text fails, and so does a
    // text that no code shows. A spare key that the code begins to use fails as well, until it is
    // taken off the spare list.
    EXPECT_EQ(labelsIn(code), labels - Names(lines.begin(), lines.end()) - kSpareLabels);
}

// A clip shows its last frame when it is sent beyond it, so playing would not reveal a missing one.
TEST_F(Assets, EveryFrameThatARoomNamesIsDrawn)
{
    const std::string shared = readSource("src/game/Rooms.h");
    std::set<int> poses;
    for (const auto& stance : matchesOf(R"(\.(?:idle|talk|enter|exit) = (\d+))", shared))
        poses.insert(std::stoi(stance[1]));
    // Every frame of the figure is a pose of some standing place, and no pose is missing.
    const int figureFrames = ArtLibrary::drawing("Zodida_GD").frameCount;
    // Together these three checks leave no gap. With four frames, {1, 2, 4} fails by its size and
    // {1, 2, 3, 5} by its last value.
    EXPECT_EQ(poses.size(), static_cast<std::size_t>(figureFrames));
    EXPECT_EQ(*poses.begin(), 1);
    EXPECT_EQ(*poses.rbegin(), figureFrames);

    // The last frame that each helper of Rooms.h shows of its thing.
    const std::map<std::string, int> helpers{{"openContainer", 2}, {"createLockedDoor", 2}, {"openSlowly", 3}};
    int checked = 0;
    for (const auto& [path, code] : gameCode()) {
        // The room's code follows the shared header, so an enumerator of the room replaces a
        // shared one of the same name.
        const std::map<std::string, int> frames = enumeratorsIn(shared + code);
        for (const auto& thing : matchesOf(R"re(Asset (k\w+)\{"(\w+_GD)")re", code)) {
            std::vector<int> needed;
            // Finds a frame given beside the thing, as in "kDoor, Opened)", or to a method called
            // on it, as in "kDoor).show(Opened)". A capitalised word that is no known enumerator
            // counts as frame 1.
            for (const auto& use : matchesOf(thing[1] + R"((?:, |\)(?:\.|->)\w+\()([A-Z]\w+)[,)])", code))
                needed.push_back(frames.contains(use[1]) ? frames.at(use[1]) : 1);
            for (const auto& use : matchesOf(R"((\w+)\(\*this, )" + thing[1] + ",", code))
                needed.push_back(helpers.contains(use[1]) ? helpers.at(use[1]) : 1);
            // The frame is the optional last argument, and without it the thing is left at
            // Emptied. Here at() throws on an unknown name, where the search above falls back to
            // 1.
            for (const auto& use :
                 matchesOf(R"(takeFrom\(\*this, )" + thing[1] + R"(, [^,]+, "[^"]+"(?:, (\w+))?)", code))
                needed.push_back(frames.at(use[1].empty() ? "Emptied" : use[1]));
            if (code.find("player_, " + thing[1] + ", Characters::") != std::string::npos)
                needed.push_back(frames.at("Talking"));

            for (const int frame : needed) {
                EXPECT_LE(frame, ArtLibrary::drawing(thing[2]).frameCount) << thing[2] << " in " << path;
                // Frame 1 proves little, so the count that guards the patterns takes in just the
                // frames beyond it.
                checked += frame > 1 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(checked, 50) << "The rooms are no longer written in the way that this test reads";
}

TEST_F(Assets, EveryScreenPopupAndPanelFindsItsNamedChildren)
{
    startPartOne();
    // The exact numbers here and for the screens make a new class, or a name written in another
    // form, show up at once.
    ASSERT_THAT(classesOf("popups"), testing::SizeIs(29));
    for (const ClassRef popup : classesOf("popups")) {
        SCOPED_TRACE(popup.shortName());
        EXPECT_NO_THROW(openPopup(popup));
        EXPECT_EQ(PopupScreen::popup()->type(), popup);
        // Taken down before the next one opens, so that each popup starts from the room and not
        // from on top of another.
        turn([] { dynamic_cast<QuestEngine&>(Engine::instance()).removePopup(); });
    }
    ASSERT_THAT(classesOf("screens"), testing::SizeIs(43));
    for (const ClassRef screen : classesOf("screens"))
        EXPECT_NO_THROW(visit(screen)) << screen.shortName();
    // These lie outside the two packages searched above and so are listed by hand. They are made
    // and dropped without being shown; a missing child is noticed through the exception it causes.
    for (const char* panel : {"QB::HintSettings", "QB::LangSettings", "QB::ResetWindow", "QB::Moregamesscreen",
                              "QB::ExpBorder", "QB::Languagescreen", "QB::LangConfirmWindow", "QB::GeneralHud"})
        EXPECT_NO_THROW(turn([panel] { ClassRef::named(panel).create<DisplayObject>(); })) << panel;
}

TEST_F(Assets, EveryCutSceneReachesAllItsStops)
{
    startPartOne();
    Names heard;
    for (const ClassRef cutScene : classesOf("cutscenes")) {
        visit(cutScene);
        for (const std::string& key : listenUntil([cutScene] { return View::currentScreenClass() != cutScene; }))
            heard.insert(key);
        // Part one's ending comes up with a panel that has this button; pressing it clears the way
        // for the next cut-scene.
        if (canPress("continuebtn"))
            press("continuebtn");
    }
    auto code = readSources("src/game/QB/cutscenes");
    code.merge(readSources("src/game/EXP/cutscenes"));
    // Compared both ways: a line in the code that was not heard means a stop was missed, and a
    // line heard but not found in the code means that it came from elsewhere.
    EXPECT_THAT(linesIn(code) - heard, IsEmpty());
    EXPECT_THAT(heard - linesIn(code), IsEmpty());
}

// A backdrop with a single pixel that shows through is decoded with its transparency, which takes twice as long, and
// lays bare whatever lies beneath the place.
TEST_F(Assets, EveryPlaceStandsOnAnOpaqueBackdrop)
{
    Names symbols;
    for (const ClassRef symbol : ArtLibrary::symbols())
        symbols.insert(symbol.shortName());
    int places = 0;
    for (const ClassRef screen : classesOf("screens")) {
        // A screen without a symbol of its own name is not drawn as a place and is passed over.
        // The count at the end notices if too many drop out this way.
        if (!symbols.contains(screen.shortName() + "_GD"))
            continue;
        ++places;
        const Drawing& place = ArtLibrary::drawing(screen.shortName() + "_GD");
        ASSERT_TRUE(place.rect) << screen.shortName();
        ASSERT_FALSE(place.children.empty()) << screen.shortName();
        const auto& backdrop = place.children.front().drawing;
        ASSERT_TRUE(backdrop && backdrop->picture) << screen.shortName() << " begins with something that moves";
        EXPECT_TRUE(backdrop->picture->opaque()) << screen.shortName();
        const Rect area = backdrop->picture->area();
        const Rect& stage = *place.rect;
        // The backdrop may reach beyond the stage but must not fall short of it on any side.
        EXPECT_TRUE(area.x <= stage.x && area.y <= stage.y && area.right() >= stage.right() &&
                    area.bottom() >= stage.bottom())
            << screen.shortName();
    }
    EXPECT_GE(places, 35) << "The places are no longer drawn as symbols named after them";
}

} // namespace
} // namespace qb
