#pragma once

#include "walkthrough/Visitor.h"

namespace walkthrough {

/// Has the game save after every turn of a playthrough, and keeps each save that differs from all before it in more
/// than the play time, an animation's frame or a position. Each gets a numbered folder that can be resumed from, with
/// a list of the progress that it must bring back.
class SaveCollector {
public:
    SaveCollector(Visitor& visitor, std::filesystem::path folder);

    /// For a game that has just been resumed from that folder: throws when any listed progress is missing.
    static void checkProgress(const std::filesystem::path& saveFolder);

private:
    void collect();

    Visitor& visitor_;
    std::filesystem::path folder_;
    Bytes last_;
    std::set<std::size_t> seen_;
};

} // namespace walkthrough
