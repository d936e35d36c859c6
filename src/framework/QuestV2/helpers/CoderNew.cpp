/*
 * Collects symbols from keys or a text field into an entry and reports how its end compares with
 * the codes. With no key mapping the field is the entry; otherwise each tap goes through
 * invokeNumber, which tests at once unless the art has "btndone". The entry keeps growing until
 * clear, so wrong symbols before a right code do not spoil it.
 */
#include "framework/QuestV2/helpers/CoderNew.h"

#include "runtime/core/ClassRegistration.h"
#include "runtime/core/Error.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace vel {
namespace {
const ClassRegistration<CoderNew, ControlPanel> registration("com.velmora.QuestV2.helpers::CoderNew");
}

CoderNew::CoderNew(ClassRef graphicsClass, LockOptions options)
    : ControlPanel(graphicsClass, options.frame), options_(std::move(options)),
      code_(options_.settings ? *options_.settings : Code::getFor(type())),
      display_(innerExist("txt") ? &inner<TextField>("txt") : nullptr)
{
    if (options_.prefix.empty())
        options_.prefix = "btn";
    if (display_)
        display_->setMaxChars(static_cast<int>(code_.solution.at(0).size()));
    clear();
}

void CoderNew::enable()
{
    if (isTyped()) {
        focus();
        display_->addEventListener(TextEvent::TEXT_INPUT, *this, &CoderNew::typed);
    }
    for (std::size_t i = 0; i < code_.btnsMapping.size(); ++i)
        armKey(inner(options_.prefix + std::to_string(i)), code_.btnsMapping[i]);
    armOptional(options_.prefix + "C", [this] { clear(); });
    armOptional("btndone", [this] { test(); });
}

// The field is not among the armed controls, so its listener has to be removed here; loading again
// would otherwise add a second one.
void CoderNew::disable()
{
    ControlPanel::disable();
    if (display_)
        display_->removeEventListeners(*this);
}

void CoderNew::armKey(DisplayObject& key, const std::string& symbol)
{
    arm(key, [this, symbol] { invokeNumber(symbol); });
    if (auto* clip = dynamic_cast<Clip*>(&key)) {
        clip->gotoAndStop(1);
        // These need no record of their own: disarm removes every listener that this panel has on
        // the key.
        clip->addEventListener(PointerEvent::DOWN, *this, [clip] { clip->gotoAndStop(2); });
        clip->addEventListener(PointerEvent::UP, *this, [clip] { clip->gotoAndStop(1); });
    }
}

void CoderNew::focus()
{
    if (!display_)
        throw Error("There is no textbox");
    displayRoot().setFocus(display_.get());
}

void CoderNew::clear()
{
    entry_.clear();
    if (display_)
        display_->setText("");
}

void CoderNew::invokeNumber(const std::string& symbol)
{
    entry_ += symbol;
    // Shows the last symbols, as many as the first code has: with a code of four, "12345" gives
    // "2345", while "12" stays whole.
    const std::string tail = entry_.substr(entry_.size() - std::min(entry_.size(), code_.solution.front().size()));
    if (display_) {
        std::string masked;
        for (std::size_t i = 0; i < tail.size(); ++i)
            masked += options_.mask;
        display_->setText(options_.mask.empty() ? tail : masked);
    }
    options_.playSoundOf(symbol);
    if (!hasDoneControl()) {
        dispatchEvent(HelperEvent::CHANGE, {.id = HelperEvent::Key{symbol, entry_, tail}});
        test();
    }
}

// Gets past the check only for text made of nothing but line breaks, so Enter submits the entry
// and other characters are left to the field.
void CoderNew::typed(TextEvent& event)
{
    if (event.text.empty() || event.text.find_first_not_of("\r\n") != std::string::npos)
        return;
    event.prevented = true;
    redispatch(event);
    test();
}

void CoderNew::test()
{
    if (isTyped())
        entry_ = display_->getText();
    // The order of the codes matters: with "12" before "912", the entry "0912" reports index 0.
    const auto match =
        std::ranges::find_if(code_.solution, [&](const std::string& code) { return entry_.ends_with(code); });
    if (entry_.empty())
        dispatchEvent(HelperEvent::SKIP);
    else if (match == code_.solution.end())
        dispatchEvent(HelperEvent::LOSE);
    else
        dispatchEvent(HelperEvent::DONE, {.id = static_cast<int>(match - code_.solution.begin())});
}

} // namespace vel
