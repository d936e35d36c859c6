#pragma once

#include "framework/Art.h"
#include "framework/langV2/LangController.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/display/Clip.h"
#include "support/HeadlessTest.h"

namespace vel {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The message of the error that `work` throws; empty when it throws none.
std::string errorOf(const std::function<void()>& work);
/// Each piece of work must throw an error whose message contains the text beside it.
void expectErrors(const std::vector<std::pair<std::function<void()>, std::string>>& cases);
/// The names of a record's fields, in order, with spaces between them.
std::string fieldsOf(const Value& record);

/// Registers a class for the running test, as a game would write a subclass of T: `construct` stands for the body of
/// its constructor, and the rest goes to that of T.
template <class T, class... Parameters>
ClassRef defineClass(const std::string& name, const std::function<void(T&)>& construct, Parameters... parameters)
{
    // An instance learns its class only on leaving the factory, and function keys need it. So the factory is entered a
    // second time, marked by an argument, for the bare instance.
    const auto factory = [=](ClassRef mark) -> Ref<Object> {
        if (mark)
            return make<T>(parameters...);
        const Ref<T> object = ClassRef::named(name).create<T>(classOf<T>());
        if (construct)
            construct(*object);
        return object;
    };
    return registerClass({name, classOf<T>(), factory});
}

/// A test with a log, and two small languages that have the keys hello, bye, nope, yes and no.
class FrameworkTest : public HeadlessTest {
protected:
    explicit FrameworkTest(const HeadlessOptions& options = {}) : HeadlessTest(options) {}

    static ClassRef english();
    static ClassRef german();

    void note(const std::string& entry) { log_ += (log_.empty() ? "" : "; ") + entry; }
    auto noting(std::string entry)
    {
        return [this, entry = std::move(entry)] { note(entry); };
    }
    /// Notes the label and the type of each such event.
    template <class... E>
    void watch(EventDispatcher& source, const std::string& label, EventType<E>... types)
    {
        (source.addEventListener(types, noting((label.empty() ? "" : label + " ") + std::string(types.name))), ...);
    }
    /// What has been noted since the last call, joined with "; ".
    std::string takeLog() { return std::exchange(log_, {}); }

    void hoverOver(DisplayObject& object) { runtime().pointerMove(reach(object).value()); }

    /// The descendants of `root` that are a T, from the bottom up.
    template <class T>
    static std::vector<T*> allIn(const Container& root)
    {
        std::vector<T*> found;
        for (const auto& child : root.children()) {
            if (auto* wanted = dynamic_cast<T*>(child.get()))
                found.push_back(wanted);
            if (const auto* container = dynamic_cast<Container*>(child.get()))
                std::ranges::copy(allIn<T>(*container), std::back_inserter(found));
        }
        return found;
    }

private:
    std::string log_;
};

} // namespace vel
