/*
 * Draws random codes, keeps them in one map by pop-up class, and plays the sound of a lock's
 * control. createFor has to run for a class before getFor is asked about it.
 */
#include "framework/QuestV2/helpers/Code.h"

#include "framework/utils/VelMath.h"
#include "framework/utils/VelSoundController.h"
#include "runtime/core/Error.h"

namespace vel {
namespace {
std::map<ClassRef, CodeSettings> codes;
}

Alphabet Code::alphabetOf(std::string_view symbols)
{
    Alphabet alphabet;
    for (const char symbol : symbols)
        alphabet.emplace_back(1, symbol);
    return alphabet;
}

void Code::createFor(ClassRef popupClass, int length, const Alphabet& alphabet, std::string prefix)
{
    std::string code = std::move(prefix);
    // The upper bound is the last index, 9 for the ten digits.
    for (int i = 0; i < length; ++i)
        code += alphabet.at(static_cast<std::size_t>(VelMath::randomRange(0, static_cast<int>(alphabet.size()) - 1)));
    // Replaces any earlier code of that class. The length excludes the prefix: "7" with length 4
    // gives five symbols.
    codes[popupClass] = {{code}, alphabet};
}

// The reference stays valid as other codes are added, but a new draw for the same class changes
// what it shows.
const CodeSettings& Code::getFor(ClassRef popupClass)
{
    const auto found = codes.find(popupClass);
    if (found == codes.end())
        throw Error(popupClass.text() +
                    " has no code settings, make them in the game's entry object using 'Code.createFor()'");
    return found->second;
}

void LockOptions::playSoundOf(const std::string& control) const
{
    ClassRef sound;
    if (const auto* each = std::get_if<std::map<std::string, ClassRef>>(&sounds)) {
        if (const auto own = each->find(control); own != each->end())
            sound = own->second;
    } else {
        sound = std::get<ClassRef>(sounds);
    }
    if (sound)
        VelSoundController::playSound(sound);
}

} // namespace vel
