/*
 * Text faces step through a shared list of symbols when tapped, and their joined texts are
 * compared with the first solution. Settings given in the options win over those found for the
 * type. build() makes the wheels on CREATE and enable() arms them, so it has to find them built.
 */
#include "framework/QuestV2/helpers/Padlock.h"

#include "runtime/core/ClassRegistration.h"

#include <algorithm>

namespace vel {
namespace {
const ClassRegistration<Padlock, ControlPanel> registration("com.velmora.QuestV2.helpers::Padlock");
}

Padlock::Padlock(ClassRef graphicsClass, LockOptions options)
    : ControlPanel(graphicsClass, options.frame), options_(std::move(options)),
      code_(options_.settings ? *options_.settings : Code::getFor(type()))
{
    listen(ScreenEvent::CREATE, &Padlock::build);
}

void Padlock::build()
{
    // The mapping must hold at least one symbol: ranges::max() and front() both need an element.
    const std::size_t longest = std::ranges::max(code_.btnsMapping, {}, &std::string::size).size();
    const std::string prefix = options_.prefix.empty() ? "txt" : options_.prefix;
    for (std::size_t i = 0; i + longest <= code_.solution.at(0).size(); ++i) {
        const auto face = make<TextContainer>(inner(prefix + std::to_string(i)));
        face->setText(code_.btnsMapping.front());
        addChild(face);
        wheels_.push_back({face});
    }
}

void Padlock::enable()
{
    for (std::size_t i = 0; i < wheels_.size(); ++i)
        arm(*wheels_[i].face, [this, i] { turn(i); });
    armOptional("btndone", [this] {
        if (!test())
            dispatchEvent(HelperEvent::LOSE);
    });
}

void Padlock::turn(std::size_t index)
{
    options_.playSoundOf(std::to_string(index));
    Wheel& wheel = wheels_[index];
    // The remainder leads from the last symbol back to the first: with 10 symbols, 9 gives 10 % 10
    // = 0.
    wheel.symbol = (wheel.symbol + 1) % code_.btnsMapping.size();
    wheel.face->setText(code_.btnsMapping[wheel.symbol]);
    if (!hasDoneControl())
        test();
}

// Acts only on the right code. A wrong one just returns false, so that a half-turned lock stays
// quiet, and the LOSE is left to the handler of "btndone".
bool Padlock::test()
{
    std::string spelt;
    for (const Wheel& wheel : wheels_)
        spelt += wheel.face->getText();
    if (spelt != code_.solution.front())
        return false;
    disable();
    dispatchEvent(HelperEvent::DONE);
    return true;
}

MirrorData Padlock::getMirrorData() const
{
    MirrorData data;
    for (const Wheel& wheel : wheels_)
        data[wheel.face->name()] = wheel.face->getText();
    return data;
}

} // namespace vel
