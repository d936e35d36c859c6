/*
 * Saves and loads the state of two participants through a storage double that can be told to fail.
 * The tests follow the data down to its bytes, the order in which participants get it back, and
 * what is left on disk when a step breaks. The last ones cover the references by which functions
 * and pictures enter a save: a function by its key, a picture by a hash of its pixels.
 */
#include "framework/utils/SaveSystem.h"

#include "framework/FrameworkTest.h"
#include "framework/QuestV2/Dialog.h"
#include "framework/display/Actor.h"
#include "framework/utils/BitmapReference.h"
#include "framework/utils/events/SaveSystemEvent.h"
#include "runtime/data/Amf3.h"
#include "runtime/data/Deflate.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Rectangle.h"

namespace vel {
namespace {

class SaveSystemTest : public FrameworkTest {
protected:
    SaveSystemTest() { SaveSystem::init("save.dat", {participant(english(), first), participant(german(), second)}); }

    // Both lambdas work on the caller's variable, so a save takes the value of that moment. The
    // setter notes the type before it stores the value, which puts loading into the same log as
    // the events.
    SubSave participant(ClassRef type, Value& state)
    {
        return {type, [&state] { return state; },
                [this, &state, type](const Value& saved) {
                    note(type.shortName());
                    state = saved;
                }};
    }

    Value first = 1;
    Value second = "two";
};

TEST_F(SaveSystemTest, TheFileIsOneDeflatedRecordAndIsHandedBackInOrder)
{
    // A function cannot be written as such; saved() gives the reference that stands for it in the
    // file.
    first = Actor::IDLE.saved();
    SaveSystem::save();
    const Bytes stream = Deflate::inflate(storage().read("save.dat"));
    EXPECT_EQ(fieldsOf(Amf3::decode(stream)), "Test.langs::English Test.langs::German");
    // The text follows its length in two bytes, high byte first: 13 characters of class, a bar and
    // 9 of name make 23, hex 17. The zero byte is added as a char because it would end a string
    // literal.
    EXPECT_THAT(std::string(stream.begin(), stream.end()),
                HasSubstr(std::string("com.velmora.utils::FunctionReference") + '\0' + "\x17[class Actor]|IDLE_FUNC"));

    // The event has no last participant before the first one and no next after the last; a null
    // pointer is written as "-".
    const auto name = [](const SubSave* subSave) { return subSave ? subSave->type.shortName() : "-"; };
    for (const auto type : {SaveSystemEvent::PRE_LOAD, SaveSystemEvent::POST_LOAD})
        SaveSystem::addEventListener(
            type, [&](const SaveSystemEvent& event) { note(name(event.lastLoaded) + ">" + name(event.nextToLoad)); });
    // Empties both states, so that the values checked below can only come from the file.
    first = second = {};
    EXPECT_TRUE(SaveSystem::load());
    // Each participant gives three entries: PRE_LOAD, its setter, POST_LOAD. The first,
    // "->English", reads as nothing loaded yet and English next.
    EXPECT_EQ(takeLog(), "->English; English; English>German; English>German; German; German>-");
    EXPECT_EQ(FunctionReference::fromSaved(first), Actor::IDLE);
    EXPECT_EQ(second.asText(), "two");
}

TEST_F(SaveSystemTest, AFileThatHoldsNothingUsableIsNoSave)
{
    EXPECT_FALSE(SaveSystem::load());
    // From an empty file to a well-formed one whose value is `false` instead of a record. Each is
    // reported as no save, and no setter runs, as the empty log shows.
    for (const Bytes& bytes :
         {Bytes{}, Bytes{0xFF, 0xFF}, Deflate::compress(Bytes{0x0A, 0x0B}), Deflate::compress(Amf3::encode(false))}) {
        storage().write("save.dat", bytes);
        EXPECT_FALSE(SaveSystem::load());
    }
    EXPECT_EQ(takeLog(), "");
    SaveSystem::clearDisk();
    EXPECT_FALSE(storage().exists("save.dat"));
}

TEST_F(SaveSystemTest, WhicheverStepFailsTheOldFileIsIntactAndTheCallerIsTold)
{
    SaveSystem::save();
    // The new content goes to a side file that replaces the old one by a rename, so the old bytes
    // survive until the last step. The loop below numbers its failures by these three operations,
    // hence ASSERT.
    ASSERT_THAT(storage().operations(),
                ElementsAre("write save.dat.new", "sync save.dat.new", "rename save.dat.new save.dat"));
    const Bytes old = storage().files().read("save.dat");
    first = "newer";
    // After failAt the save can still remove its side file. After failFrom the later operations
    // fail too, so the side file stays behind.
    for (const auto fail : {&FallibleStorage::failAt, &FallibleStorage::failFrom}) {
        for (int step = 1; step <= 3; ++step) {
            (storage().*fail)(step);
            EXPECT_NE(errorOf([] { SaveSystem::save(); }), "") << step;
            // Read through files(), as the failure is still armed until mend().
            EXPECT_EQ(storage().files().read("save.dat"), old) << step;
            EXPECT_EQ(storage().files().exists("save.dat.new"), fail == &FallibleStorage::failFrom) << step;
            storage().mend();
        }
    }
    // The side file of the last round is still there and must not hinder the next save.
    SaveSystem::save();
    EXPECT_EQ(SaveSystem::getSave()["Test.langs::English"].asText(), "newer");

    // Returning false here would tell the caller that there is no save, and its next save would
    // replace a file that was merely unreadable for a moment.
    for (int step = 1; step <= 2; ++step) {
        storage().failAt(step);
        EXPECT_NE(errorOf([] { SaveSystem::load(); }), "") << "an unreadable file is not a missing one";
    }
}

TEST_F(SaveSystemTest, AFileThatIsSetAsideNeverReplacesAnEarlierOne)
{
    // The second round finds the first name taken and gets a number instead of overwriting it.
    // After each, load() finds no save.
    for (const char* name : {"save.dat.damaged", "save.dat.damaged2"}) {
        SaveSystem::save();
        EXPECT_EQ(SaveSystem::setAside(), name);
        EXPECT_FALSE(SaveSystem::load());
    }
}

TEST_F(SaveSystemTest, AReferenceResolvesToTheLatestFunctionOfItsKey)
{
    const auto reference = FunctionReference::createFunctionReference("key", noting("old"));
    FunctionReference::createFunctionReference("key", noting("new"));
    // Resolved by key at this point, so a reference made with the old function calls the new one.
    FunctionReference::reconstructFunctionReference(reference)();
    EXPECT_EQ(takeLog(), "new");
    expectErrors({
        {[] { FunctionReference::reconstructFunctionReference(FunctionReference("lost")); },
         "FunctionReference 'lost' not found, forgot to register in the screen's constructor?"},
        {[] { FunctionReference::createFunctionReference(*make<Actor>(art::Hero), "fly"); },
         "Function '[object Actor].fly is not public (or does not exist)."},
    });
}

/// A picture clear on the left, red from x 40 on, and blue from y 35 down, with green rectangles over that.
Ref<Bitmap> card(int width, int height, std::initializer_list<Rect> green = {})
{
    const auto data = make<BitmapData>(width, height);
    data->draw(*make<Rectangle>(Rect{40, 0, 60, 60}, 0xFF0000));
    // Drawn after the red, so blue wins where they overlap, from y 35 on. Parts beyond the bitmap
    // are cut off.
    data->draw(*make<Rectangle>(Rect{0, 35, 100, 25}, 0x0000FF));
    for (const Rect area : green)
        data->draw(*make<Rectangle>(area, 0x00FF00));
    return make<Bitmap>(data);
}

TEST_F(SaveSystemTest, APictureIsKnownByItsPixels)
{
    const auto face = Dialog::createDialogPic(art::Face);
    EXPECT_EQ(BitmapReference::fromSaved(BitmapReference::saved(face.get())), face);
    EXPECT_FALSE(BitmapReference::reconstruct(BitmapReference("unknown")));
    // The same art in a second bitmap has the same pixels, hence the same key, and one key must
    // not stand for two bitmaps.
    EXPECT_THAT(errorOf([] { BitmapReference::create(*Dialog::createDialogPic(art::Face)); }),
                HasSubstr("Bitmap hash collision: "));

    // MD5 of the 50 x 30 pixels from (20, 20), each as alpha, red, green, blue, row by row: 15 rows of 20 clear
    // (00 00 00 00) and 30 red (FF FF 00 00), then 15 rows of 50 blue (FF 00 00 FF). The smaller card is cut to its
    // 40 x 20 of them: 15 rows of 20 clear and 20 red, then 5 rows of 40 blue.
    const std::string key = BitmapReference::create(*card(100, 60)).key();
    EXPECT_EQ(key, "8f2983744db9a6081b21ae744bf4094c");
    EXPECT_EQ(BitmapReference::create(*card(60, 40)).key(), "11a3ed9256a4ce4f4f4c2e288813398b");
    // The last pixel of the sample: 20 + 50 - 1 = 69 and 20 + 30 - 1 = 49. Changing it alone must
    // change the key.
    EXPECT_NE(BitmapReference::create(*card(100, 60, {{69, 49, 1, 1}})).key(), key);
    // All around the sampled rectangle, which gives the first card's key again.
    EXPECT_THAT(errorOf([] {
                    // The four areas end exactly at the sample's edges, x 20 and 70, y 20 and 50.
                    // With the pixels inside untouched the key is the same, and the error names
                    // it.
                    BitmapReference::create(
                        *card(100, 60, {{0, 0, 100, 20}, {0, 50, 100, 10}, {0, 0, 20, 60}, {70, 0, 30, 60}}));
                }),
                HasSubstr(key));
}

} // namespace
} // namespace vel
