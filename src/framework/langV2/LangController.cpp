/*
 * Holds the language in force as state shared by the whole process: a table of texts, its
 * settings, a key suffix and the voice switch. setLang replaces the table and settings together,
 * then tells the bound refresh functions, which fetch their texts again through getString, setText
 * or setTextDirect. Until the first setLang there is no table, and whatever needs one throws.
 * Saving writes the settings as a record, and loading checks such a record completely before it
 * goes through setLang like any other choice.
 */
#include "framework/langV2/LangController.h"

#include "framework/display/Hover.h"
#include "framework/utils/SaveSystem.h"
#include "framework/utils/Utils.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/core/Error.h"
#include "runtime/display/Button.h"

#include <nlohmann/json.hpp>

namespace vel {
namespace {

const ClassRegistration<LangController> registration("com.velmora.langV2::LangController");

Ref<LangBase> currentTable;
LangChoiceSettings currentSettings;
std::string alternativeSuffix;
bool voiceMuted = false;

// Finds the objects that a key's text goes into. A button ignores the key and gives the text
// fields that lie directly in its state pictures, or a picture that is itself a text field.
// Anything else gives one child at most: for "title", a child named "title" wins over "titletxt".
// An object without children gives an empty list.
std::vector<DisplayObject*> fieldsFor(DisplayObject& object, std::string_view key)
{
    std::vector<DisplayObject*> fields;
    if (const auto* button = dynamic_cast<Button*>(&object)) {
        for (DisplayObject* picture : button->statePictures()) {
            const auto* state = dynamic_cast<Container*>(picture);
            for (const auto& child : state ? state->children() : std::vector<Ref<DisplayObject>>{picture}) {
                if (dynamic_cast<TextField*>(child.get()))
                    fields.push_back(child.get());
            }
        }
        return fields;
    }
    const auto* wrapper = dynamic_cast<GraphicsDesignExtension*>(&object);
    const Container* art = wrapper ? wrapper->raw() : dynamic_cast<Container*>(&object);
    for (const std::string& name : {std::string(key), std::string(key) + "txt"}) {
        if (DisplayObject* child = art ? art->getChildByName(name) : nullptr)
            return {child};
    }
    return fields;
}

// Checks and converts a saved record without touching the language in force, so a refusal here
// leaves everything as it was. A slice of 0 is accepted, a negative one is not.
LangChoiceSettings settingsFromSaved(const Value& state)
{
    const Value direction = state["direction"];
    if (direction.asText() != "ltr" && direction.asText() != "rtl")
        direction.refuse("ltr or rtl");
    if (state["dialogsSlice"].asInt() < 0)
        state["dialogsSlice"].refuse("a length");
    const ClassRef lang = Utils::savedClass(state["currentLang"], classOf<LangBase>());
    // The base class is refused because, created without entries, it would be an empty table.
    if (lang == classOf<LangBase>())
        state["currentLang"].refuse("the name of a language");
    return {.lang = lang,
            .deviceFont = state["deviceFonts"].asBool(),
            .dialogsSlice = state["dialogsSlice"].asInt(),
            .direction = direction.asText() == "rtl" ? TextDirection::RightToLeft : TextDirection::LeftToRight,
            .font = state["font"].asText()};
}

} // namespace

void LangController::setLang(LangChoiceSettings settings)
{
    // The table is created while the settings still hold the class, and before they are moved. If
    // creation throws, the old table and settings stay in force together. Listeners run last
    // because they read both.
    currentTable = settings.lang.create<LangBase>();
    currentSettings = std::move(settings);
    changes().dispatchEvent(Event::COMPLETE);
}

LangBase& LangController::table()
{
    if (!currentTable)
        throw Error("LangController hasn't been initialized with a default language, initialize it using: "
                    "'LangController.setLang()'");
    return *currentTable;
}

EventDispatcher& LangController::changes()
{
    // Built at the first call, so a listener can be bound at any time, even before a language is
    // set.
    static const Ref<EventDispatcher> dispatcher = make<EventDispatcher>();
    return *dispatcher;
}

// With the suffix "_f", the key "hello" is looked up as "hello_f" and then as "hello". An empty
// text counts as missing, so a blank variant falls back to the plain key. keyExists differs on
// this point: it is true for a key whose text is empty.
const std::string* LangController::findText(std::string_view key)
{
    for (const std::string& name : {std::string(key) + alternativeSuffix, std::string(key)}) {
        if (const std::string* text = table().getTxt(name); text && !text->empty())
            return text;
    }
    return nullptr;
}

// The result refers to a string inside the current table. Copy it if it must outlast the next
// setLang, which replaces that table.
const std::string& LangController::getString(std::string_view key)
{
    const std::string* text = findText(key);
    if (!text)
        throw Error("No text was found for key: '" + std::string(key) + "' inside language: '" + currentLang().text() +
                    "'");
    return *text;
}

void LangController::setText(DisplayObject& container, std::initializer_list<std::string_view> keys,
                             std::optional<AutoSize> autoSize)
{
    // A text is looked up once a field for it has been found, so a key without a field cannot
    // throw for a missing text. A button takes each key into the same fields, so with several keys
    // the last one stays.
    for (const std::string_view key : keys) {
        for (DisplayObject* field : fieldsFor(container, key))
            setTextDirect(*field, key, false, autoSize);
    }
}

TextExtend LangController::setTextDirect(DisplayObject& field, std::string_view keyOrText, bool raw,
                                         std::optional<AutoSize> autoSize)
{
    TextExtend wrapper(field);
    wrapper->setMouseEnabled(false);
    wrapper->setEmbedFonts(embedFonts());
    wrapper.setDirection(direction());
    if (autoSize)
        wrapper->setAutoSize(*autoSize);
    // Raw text is shown as given and needs no table, while a key goes through getString and throws
    // when it has no text.
    wrapper->setText(raw ? std::string(keyOrText) : getString(keyOrText));
    Hover::fixMainCursor();
    return wrapper;
}

void LangController::switchMute() { voiceMuted = !voiceMuted; }

bool LangController::isMute() { return voiceMuted; }

const LangChoiceSettings& LangController::settings() { return currentSettings; }

// Stores the suffix without running the refresh functions, so texts already on screen stay until
// they are next set.
void LangController::setAlternativeGender(std::string suffix) { alternativeSuffix = std::move(suffix); }

const std::string& LangController::alternative() { return alternativeSuffix; }

std::string LangController::asJSON(bool ordered)
{
    auto records = nlohmann::json::array();
    // The translation is left blank to be filled in, and the key travels along to tie it to its
    // text. The dump is indented by one space and throws if a text is not valid UTF-8.
    for (const auto& [key, text] : asArray(ordered))
        records.push_back({{"English", text}, {"Translation", ""}, {"data", key}});
    return records.dump(1);
}

Value LangController::getSavedState()
{
    // The field names and the two direction words must match those that settingsFromSaved reads.
    // Asking the table for its type makes this throw when no language has been set.
    return Value::record({{"currentLang", table().type().qualifiedName()},
                          {"deviceFonts", settings().deviceFont},
                          {"dialogsSlice", dialogsSlice()},
                          {"direction", direction() == TextDirection::RightToLeft ? "rtl" : "ltr"},
                          {"font", font()}});
}

void LangController::loadSavedState(const Value& state)
{
    if (!state.isNull())
        setLang(settingsFromSaved(state));
}

bool LangController::loadStored(const std::string& fileName)
{
    // Just the reading and checking stand inside the try. An error raised by setLang or by a
    // refresh function therefore reaches the caller instead of passing for an unusable save.
    LangChoiceSettings stored;
    try {
        stored = settingsFromSaved(SaveSystem::getSave(fileName)[classOf<LangController>().qualifiedName()]);
    } catch (const Error&) {
        return false;
    }
    setLang(std::move(stored));
    return true;
}

} // namespace vel
