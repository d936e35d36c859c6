// Damages a save, and has the real game try to resume it. Whether the game restores it or sets it aside, it must
// neither crash nor hang. Prints which it did.

#include "game/QB/MobileMain.h"
#include "game/QB/SaveFiles.h"
#include "host/posix/FolderStorage.h"
#include "runtime/data/Amf3.h"
#include "runtime/data/Deflate.h"
#include "walkthrough/Wander.h"

#include <iostream>

namespace walkthrough {
namespace {

void damageBytes(Bytes& bytes, Visitor& chance)
{
    // One time in three the end is cut off, to any shorter length down to nothing; otherwise one
    // to four single bits are flipped.
    if (chance.pick(3) == 0) {
        bytes.resize(chance.pick(bytes.size()));
        return;
    }
    for (std::size_t flips = 1 + chance.pick(4); flips > 0; --flips)
        bytes[chance.pick(bytes.size())] ^= static_cast<std::uint8_t>(1U << chance.pick(8));
}

/// All the values in a state, itself first.
void flatten(const Value& state, std::vector<Value>& values)
{
    // A parent comes before what it holds, and `altered` counts in this same order; change one and
    // the other must follow. A record of 1 and the list [2, 3] gives places 0 for the record, 1
    // for the 1, 2 for the list, and 3 and 4 for its elements.
    values.push_back(state);
    if (state.isRecord()) {
        for (const auto& [name, field] : state.fields())
            flatten(field, values);
    } else if (state.isList()) {
        for (const Value& element : state.asList())
            flatten(element, values);
    }
}

/// The state with its value of that place in `flatten` replaced, or left out when there is no replacement.
std::optional<Value> altered(const Value& state, std::size_t& place, const std::optional<Value>& replacement)
{
    // The count is shared by the whole walk and drops by one at each value. For place 3 in that
    // record, the record, the 1 and the list take it to 0, and the 2 is replaced. It then wraps
    // round to the largest number, so nothing after it matches.
    if (place-- == 0)
        return replacement;
    if (state.isRecord()) {
        Value record = Value::record();
        for (const auto& [name, field] : state.fields()) {
            // Nothing comes back only for the very value that is to be left out, so every other
            // field is kept.
            if (const std::optional<Value> kept = altered(field, place, replacement))
                record.set(name, *kept);
        }
        return record;
    }
    if (!state.isList())
        return state;
    Value::List list;
    for (const Value& element : state.asList()) {
        if (const std::optional<Value> kept = altered(element, place, replacement))
            list.push_back(*kept);
    }
    return list;
}

Value damageRecord(const Value& state, Visitor& chance)
{
    std::vector<Value> values;
    flatten(state, values);
    const std::vector<HintStep>& steps = qb::MobileMain::HINTS();
    // Wrong types, numbers out of range and empty containers, but also values that look right: the
    // text of a real hint step, or a value from elsewhere in the same state. The braces evaluate
    // the picks from left to right, so a seed repeats them.
    const std::vector<std::optional<Value>> replacements{std::nullopt,
                                                         Value(),
                                                         Value(true),
                                                         Value(-1),
                                                         Value(1e12),
                                                         Value("nonsense"),
                                                         Value(Value::List()),
                                                         Value::record(),
                                                         Value(steps[chance.pick(steps.size())].loc.text()),
                                                         values[chance.pick(values.size())]};
    // Place 0, the state itself, is never chosen, so what comes back is still a state with
    // something wrong inside. The state must hold at least one value.
    std::size_t place = 1 + chance.pick(values.size() - 1);
    return altered(state, place, replacements[chance.pick(replacements.size())]).value_or(Value());
}

Bytes damaged(Bytes file, Visitor& chance)
{
    // One time in five the file itself is damaged, one in five the encoded bytes inside it, and
    // three in five a value. The inner two are packed again properly, so that the damage gets past
    // the unpacking and meets the code behind it.
    const std::size_t layer = chance.pick(5);
    if (layer == 0) {
        damageBytes(file, chance);
        return file;
    }
    Bytes encoded = Deflate::inflate(file);
    if (layer == 1)
        damageBytes(encoded, chance);
    else
        encoded = Amf3::encode(damageRecord(Amf3::decode(encoded), chance));
    return Deflate::compress(encoded);
}

std::string_view resume(const std::filesystem::path& folder, std::uint32_t seed)
{
    Visitor visitor({.host = {.device = DeviceProfile::desktop(), .seed = seed}});
    visitor.reachMenu();
    HeadlessHost& host = visitor.host();
    // The save is only read from the folder; the damaged one goes to the storage of this visitor's
    // host. It is written once the menu is up and before play is pressed.
    const Bytes intact = FolderStorage(folder).read(qb::SaveFiles::kGame);
    host.storage().write(qb::SaveFiles::kGame, damaged(intact, visitor));

    // An error that escapes from here fails the run.
    visitor.pressPlay();
    // The question comes up over a save of the other part. Saying yes would start afresh and test
    // nothing, so he cancels and taps part two instead.
    if (!host.alerts().empty() && host.alerts().back().title == "Start a new game?") {
        visitor.answer("Cancel");
        visitor.tap(*sight::room()->getItem(sight::art("Playpart2")));
    }
    visitor.wait(2s);
    if (sight::screen() == "Menu")
        return host.storage().exists(qb::SaveFiles::kGame) ? "kept" : "set aside";

    // What was restored may make no sense as a game, so from here on only a crash or a hang counts.
    const bool afresh = sight::screen() == "Csopening";
    host.recordErrors();
    try {
        for (int act = 0; act < 20; ++act)
            wander(visitor);
    } catch (const Stuck&) {
        // Not a failure: the return value names it, and the program still exits with success.
        return "restored, but stuck";
    }
    if (afresh)
        return "started afresh";
    return host.takeErrors().empty() ? "restored" : "restored, with errors later";
}

} // namespace
} // namespace walkthrough

int main(int argc, char** argv)
{
    // The program's own name counts as one of the three.
    if (argc != 3) {
        std::cerr << "usage: damage-save SAVE-FOLDER SEED\n";
        return EXIT_FAILURE;
    }
    try {
        std::cout << walkthrough::resume(argv[1], static_cast<std::uint32_t>(std::stoul(argv[2]))) << '\n';
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // The folder and the seed are enough to run the same damage again.
        std::cerr << argv[1] << ", seed " << argv[2] << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
