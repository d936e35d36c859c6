#pragma once

#include "framework/display/TextExtend.h"
#include "framework/langV2/LangBase.h"
#include "framework/langV2/LangChoiceSettings.h"
#include "runtime/data/Value.h"
#include "runtime/display/Container.h"

namespace vel {

/// The language in force: its texts by key, its settings, and the voice switch. It outlives every restart.
class LangController {
public:
    LangController() = delete;

    /// Builds the table anew and runs every refresh function.
    static void setLang(LangChoiceSettings settings);

    /// Throws for a missing or empty text.
    static const std::string& getString(std::string_view key);
    static bool keyExists(std::string_view key) { return table().getTxt(key) != nullptr; }
    /// Whether `getString` would give a text.
    static bool hasText(std::string_view key) { return findText(key) != nullptr; }

    /// Fills, for each key, the child named after it or else after it and "txt"; a key that has neither is skipped.
    /// A button has the fields of all its state pictures filled.
    static void setText(DisplayObject& container, std::initializer_list<std::string_view> keys,
                        std::optional<AutoSize> autoSize = {});
    static TextExtend setTextDirect(DisplayObject& field, std::string_view keyOrText, bool raw = false,
                                    std::optional<AutoSize> autoSize = {});

    /// A refresh function runs at every change of language, in the order of binding, for as long as its owner lives.
    template <class Owner, class Callable>
    static void bind(Owner& owner, Callable refresh, bool callNow = true)
    {
        changes().addEventListener(Event::COMPLETE, owner, refresh);
        if (callNow)
            callHandler(&owner, refresh);
    }

    template <class Method>
    static void unbind(Object& owner, Method refresh)
    {
        changes().removeEventListener(Event::COMPLETE, owner, refresh);
    }

    static void switchMute();
    static bool isMute();

    static const LangChoiceSettings& settings();
    static bool embedFonts() { return !settings().deviceFont; }
    static TextDirection direction() { return settings().direction; }
    static int dialogsSlice() { return settings().dialogsSlice; }
    static const std::string& font() { return settings().font; }
    static bool isDefaultFont() { return font() == kDefaultFont; }
    static ClassRef currentLang() { return settings().lang; }
    static std::string currentLangString() { return currentLang().shortName(); }

    /// A suffix that is tried first on every key; empty for none.
    static void setAlternativeGender(std::string suffix);
    static const std::string& alternative();

    static const LangBase::Texts& all() { return table().all(); }
    static std::vector<LangBase::Entry> asArray(bool ordered = true) { return table().asArray(ordered); }
    /// A list of records with the fields English (the text), Translation (empty) and data (the key).
    static std::string asJSON(bool ordered = true);

    static Value getSavedState();
    /// None changes nothing. A record that names no table, or has a field of the wrong kind, throws and changes
    /// nothing.
    static void loadSavedState(const Value& state);
    /// Puts the language of that save file in force; false when the file holds none that can be used.
    static bool loadStored(const std::string& fileName);

private:
    static LangBase& table();
    static const std::string* findText(std::string_view key);
    static EventDispatcher& changes();
};

} // namespace vel
