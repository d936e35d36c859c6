/*
 * Turns a dialogue into saved values and back. The helpers come in pairs, one writing and one
 * reading, and null stands for a setting that was not given. A part becomes a list whose places
 * are numbered by Slot, while the dialogue's own settings are stored under names in the box's
 * state. A change to one side of a pair needs the same change on the other, and makes older saves
 * unreadable unless the reader still accepts them.
 */
#include "framework/QuestV2/DialogPart.h"

#include "framework/utils/BitmapReference.h"
#include "framework/utils/Utils.h"

#include <algorithm>
#include <array>

namespace vel {
namespace {

constexpr std::string_view kWordPrefix = "com.velmora.QuestV2.Dialog.";
// In the order of DialogWords::Word, as the enum value is the index here in both directions:
// CENTER is 3 and is saved as the prefix followed by "CENTER".
constexpr std::array kWords{"HORIZONTAL", "VERTICAL", "LEFT", "CENTER", "TOP", "BOTTOM"};

// Indices into the list that savedPart() writes, from Text at 0 to Options at 9. A new slot
// belongs at the end, or the saved ones shift.
enum Slot { Text, Portrait, AnimFunc, Buttons, Handler, Position, Flow, EndFunc, Raw, Options };

Value savedWord(DialogWords::Word word) { return std::string(kWordPrefix) + kWords.at(word); }

DialogWords::Word wordFrom(const Value& saved)
{
    const auto found = std::ranges::find_if(
        kWords, [&](const char* word) { return saved.asText() == std::string(kWordPrefix) + word; });
    // Must not return, since the index past the end, 6, is no word.
    if (found == kWords.end())
        saved.refuse("a dialogue position or flow");
    return static_cast<DialogWords::Word>(found - kWords.begin());
}

Value savedPosition(const DialogPosition& position)
{
    if (const auto* word = std::get_if<DialogWords::Word>(&position))
        return savedWord(*word);
    const auto* point = std::get_if<Point>(&position);
    return point ? Value(*point) : Value();
}

// The saved type decides: null is no position, text is a word, and anything else is read as a
// point.
DialogPosition positionFrom(const Value& saved)
{
    if (saved.isNull())
        return {};
    return saved.isText() ? DialogPosition(wordFrom(saved)) : saved.asPoint();
}

Value savedFlow(const std::optional<DialogFlow>& flow)
{
    return flow ? Value::record({{"flowH", savedWord(flow->flowH)}, {"flowV", savedWord(flow->flowV)}}) : Value();
}

std::optional<DialogFlow> flowFrom(const Value& saved)
{
    return saved.isNull() ? std::nullopt
                          : std::optional(DialogFlow{wordFrom(saved["flowH"]), wordFrom(saved["flowV"])});
}

// Keeps three states apart: null is not given, which differs from false.
Value savedFlag(std::optional<bool> flag) { return flag ? Value(*flag) : Value(); }

std::optional<bool> flagFrom(const Value& saved)
{
    return saved.isNull() ? std::nullopt : std::optional(saved.asBool());
}

// The entries follow the order of Slot. No buttons and margins of 0 are stored as null, which
// partFrom() turns back into an empty list and 0.
Value savedPart(const DialogPart& part)
{
    Value::List buttons;
    // An option is a list of four, read back by index: text, id, graphics class and raw flag.
    for (const DialogOption& option : part.buttons)
        buttons.emplace_back(
            Value::List{option.txt, option.optionID, option.overrideGraphicsClass.text(), savedFlag(option.rawTxt)});
    return Value::List{part.txt,
                       BitmapReference::saved(part.portrait.get()),
                       part.animFunc.saved(),
                       buttons.empty() ? Value() : Value(buttons),
                       part.handler.saved(),
                       savedPosition(part.position),
                       savedFlow(part.flow),
                       part.dialogPartEndFunc.saved(),
                       savedFlag(part.rawTxt),
                       part.margins == 0 ? Value() : Value::record({{"margins", part.margins}})};
}

DialogPart partFrom(const Value& slots)
{
    DialogPart part{.txt = slots.at(Text).asText(),
                    .portrait = BitmapReference::fromSaved(slots.at(Portrait)),
                    .animFunc = FunctionReference::fromSaved(slots.at(AnimFunc)),
                    .handler = FunctionReference::fromSaved(slots.at(Handler)),
                    .position = positionFrom(slots.at(Position)),
                    .flow = flowFrom(slots.at(Flow)),
                    .dialogPartEndFunc = FunctionReference::fromSaved(slots.at(EndFunc)),
                    .rawTxt = flagFrom(slots.at(Raw)),
                    .margins = slots.at(Options).isNull() ? 0 : slots.at(Options)["margins"].asNumber()};
    const Value buttons = slots.at(Buttons);
    // Null is tested first, so that a part without buttons is not asked for a list.
    for (std::size_t i = 0; !buttons.isNull() && i < buttons.asList().size(); ++i) {
        const Value button = buttons.at(i);
        part.buttons.push_back(
            {button.at(0).asText(), button.at(1), Utils::savedGraphicsOrNone(button.at(2)), flagFrom(button.at(3))});
    }
    return part;
}

} // namespace

// With five parts and a firstPart of 2, parts 2, 3 and 4 are written, and after loading the old
// part 2 is the first. Past the last part the list is empty, but it is still a list, as
// fromSaved() expects.
void Dialogue::save(Value& state, std::size_t firstPart) const
{
    Value::List remaining;
    for (std::size_t i = firstPart; i < parts.size(); ++i)
        remaining.push_back(savedPart(parts[i]));
    state.set("partsData", remaining);
    state.set("dialogLocOffset", savedPosition(position));
    state.set("finishFunc", finish.saved());
    state.set("flow", savedFlow(flow));
    state.set("overrideGraphicsClass", Utils::classTextOrNone(graphicsClass));
    state.set("dialogCode", dialogCode);
}

// Two names differ from the fields: the position is under "dialogLocOffset" and the graphics class
// under "overrideGraphicsClass".
Dialogue Dialogue::fromSaved(const Value& state)
{
    Dialogue dialogue{.finish = FunctionReference::fromSaved(state["finishFunc"]),
                      .position = positionFrom(state["dialogLocOffset"]),
                      .flow = flowFrom(state["flow"]),
                      .graphicsClass = Utils::savedGraphicsOrNone(state["overrideGraphicsClass"]),
                      .dialogCode = state["dialogCode"]};
    const Value parts = state["partsData"];
    for (std::size_t i = 0; i < parts.asList().size(); ++i)
        dialogue.parts.push_back(partFrom(parts.at(i)));
    return dialogue;
}

} // namespace vel
