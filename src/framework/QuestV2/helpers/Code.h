#pragma once

#include "runtime/core/ClassRef.h"

#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace vel {

/// The symbols of a lock: one for each position of a wheel, or for each key.
using Alphabet = std::vector<std::string>;

struct CodeSettings {
    /// In order of preference. A padlock has one.
    std::vector<std::string> solution;
    /// Empty for a coder that is typed into.
    Alphabet btnsMapping;
};

/// Alphabets, and the random codes of pop-ups. No code is saved: a restored game has those of its own start.
class Code {
public:
    Code() = delete;

    /// One symbol for each character.
    static Alphabet alphabetOf(std::string_view symbols);
    static inline const Alphabet DEFAULT_MAPPING = alphabetOf("0123456789");
    static inline const Alphabet NO_ZERO = alphabetOf("123456789");
    static inline const Alphabet PIN_BASE = alphabetOf("1234567890");
    static inline const Alphabet PIN = alphabetOf("123456789*0#");
    static inline const Alphabet LETTERS = alphabetOf("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

    static CodeSettings createCoderSettings(Alphabet mapping, std::vector<std::string> solution)
    {
        return {std::move(solution), std::move(mapping)};
    }

    /// Draws a new code for that pop-up: the prefix, and then `length` symbols.
    static void createFor(ClassRef popupClass, int length = 4, const Alphabet& alphabet = DEFAULT_MAPPING,
                          std::string prefix = {});
    /// Both throw when no code has been drawn for it.
    static const CodeSettings& getFor(ClassRef popupClass);
    static const std::string& getCode(ClassRef popupClass) { return getFor(popupClass).solution.front(); }
};

/// What a lock is made from, besides its art.
struct LockOptions {
    /// One for every control; or one for each, by a wheel's index or a key's symbol: a control left out is silent.
    std::variant<ClassRef, std::map<std::string, ClassRef>> sounds;
    /// Left out, those that Code has for the pop-up's class.
    std::optional<CodeSettings> settings;
    int frame = 1;
    /// The controls are named this and their index; left empty, "txt" for wheels and "btn" for keys.
    std::string prefix;
    /// A keypad's display shows this in place of each symbol.
    std::string mask;

    void playSoundOf(const std::string& control) const;
};

} // namespace vel
