#pragma once

#include "framework/QuestV2/helpers/Code.h"
#include "framework/QuestV2/helpers/ControlPanel.h"

namespace vel {

/// A keypad, or a field "txt" to type into. Its art may also have a display "txt", a clear key (the prefix and "C")
/// and "btndone".
///
/// After each key, or on "btndone", it sends DONE with the index of the first code that the entry ends with, else LOSE,
/// or SKIP for an empty entry. A key that is tested at once sends CHANGE first. It stays armed after DONE.
class CoderNew : public ControlPanel {
public:
    explicit CoderNew(ClassRef graphicsClass, LockOptions options = {});

    /// The codes that it takes, and the symbol of each key; none for a field that is typed into.
    const CodeSettings& code() const { return code_; }
    /// Of the keys, which are named it and their index.
    const std::string& prefix() const { return options_.prefix; }

protected:
    void enable() override;
    void disable() override;
    /// Nothing else empties the entry.
    void clear();
    /// Enters a symbol as its key would.
    void invokeNumber(const std::string& symbol);
    void focus();

private:
    bool isTyped() const { return code_.btnsMapping.empty(); }
    void armKey(DisplayObject& key, const std::string& symbol);
    void typed(TextEvent& event);
    void test();

    LockOptions options_;
    CodeSettings code_;
    Ref<TextField> display_;
    std::string entry_;
};

} // namespace vel
