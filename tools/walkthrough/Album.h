#pragma once

#include "walkthrough/Visitor.h"

namespace walkthrough {

/// Keeps a PNG of everything that a visitor sees for the first time, numbered in the order he met it.
class Album {
public:
    Album(Visitor& visitor, std::filesystem::path folder);

    /// Has him look at what the steps pass by: a hint, the clues in the room and in the strip, the other panels.
    void browse();

private:
    void look();
    void keep(const std::string& title, const std::string& state = {});

    Visitor& visitor_;
    std::filesystem::path folder_;
    std::set<std::string> seen_;
    std::set<ClassRef> tapped_;
    int hints_ = 0;
};

} // namespace walkthrough
